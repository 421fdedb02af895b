#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "engine/core/json/Json.h"

namespace {

using apptest::ReadResource;
using apptest::ReadSetting;
using apptest::RunGame;

int UpgradesBought(const std::filesystem::path& db) {
    auto record = engine::Json::Parse(ReadSetting(db, "DicesUpgrades.json"));
    int bought = 0;
    if (record)
        for (const auto& dice : (*record)["_dices"])
            for (const auto& edge : dice["_edges"]) bought += edge["_upgrades"].get<int>();
    return bought;
}

// The table rows the autoplay printed: the first columns of each (level, walls, voxels, game
// seconds, coins, level-ups, cards, dice), without the timing columns.
std::vector<std::vector<double>> Rows(const std::string& output) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(output);
    std::string line;
    bool table = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("level  walls")) {
            table = true;
            continue;
        }
        if (!table) continue;
        std::istringstream cells(line);
        std::vector<double> row(8);
        for (auto& cell : row) cells >> cell;
        if (!cells) break;
        rows.push_back(row);
    }
    return rows;
}

constexpr int LEVEL = 0, COINS = 4, LEVEL_UPS = 5, CARDS = 6;

class AutoplayRunTest : public apptest::TempDirTest {
  protected:
    apptest::RunResult Play(int levels, const std::filesystem::path& data) {
        // Long frames: the same play in a third of the frames.
        return RunGame("--headless --autoplay --levels " + std::to_string(levels) +
                       " --seed 5 --fixed-dt 0.05 --data-dir " + data.string());
    }
};

TEST_F(AutoplayRunTest, FirstLevelBanksItsCoinsPausesForCardsAndTheRestartGoesOn) {
    auto db = dir / "settings.db";
    auto first = Play(1, dir);
    ASSERT_EQ(first.status, 0) << first.output;
    auto rows = Rows(first.output);
    ASSERT_EQ(rows.size(), 1u) << first.output;
    EXPECT_EQ(rows[0][LEVEL], 1);
    EXPECT_EQ(ReadResource(db, "level"), 2);
    EXPECT_EQ(ReadResource(db, "coin"), rows[0][COINS]);
    ASSERT_GT(rows[0][LEVEL_UPS], 0) << "level 1 should offer cards";
    // Every card was picked with play paused, and play ran again after each.
    std::string picks = std::to_string(int(rows[0][CARDS]));
    EXPECT_NE(
        first.output.find(picks + " card(s) picked, " + picks + " with play paused, play resumed " + picks),
        std::string::npos)
        << first.output;

    // The restart plays level 2, then buys a face upgrade with the banked coins before level 3.
    auto second = Play(2, dir);
    ASSERT_EQ(second.status, 0) << second.output;
    auto more = Rows(second.output);
    ASSERT_EQ(more.size(), 2u) << second.output;
    EXPECT_EQ(more[0][LEVEL], 2);
    EXPECT_EQ(more[1][LEVEL], 3);
    EXPECT_EQ(ReadResource(db, "level"), 4);
    EXPECT_GT(UpgradesBought(db), 0) << ReadSetting(db, "DicesUpgrades.json");
    EXPECT_GE(ReadResource(db, "coin"), 0);
}

TEST_F(AutoplayRunTest, SameSeedAndFrameTimePlayTheSameAndSaveTheSame) {
    auto a = Play(1, dir / "a");
    auto b = Play(1, dir / "b");
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    EXPECT_EQ(Rows(a.output), Rows(b.output));
    for (const char* key : {"ResourcesSave.dat", "DicesUpgrades.json", "GameType"})
        EXPECT_EQ(ReadSetting(dir / "a" / "settings.db", key), ReadSetting(dir / "b" / "settings.db", key))
            << key;
}

// Saves and the ledger that cannot be written fail the run instead of passing for a success.
TEST_F(AutoplayRunTest, ARunThatCouldNotSaveOrKeepItsLedgerFails) {
    // A file size limit stands in for a disk that fills up during the level (its signal ignored, so
    // that writes fail instead of killing the game).
    auto full =
        RunGame("--headless --autoplay --levels 1 --seed 1 --fixed-dt 0.05 --data-dir " + dir.string(),
                "trap '' XFSZ; ulimit -f 100;");
    EXPECT_EQ(full.status, 1) << full.output;
    EXPECT_NE(full.output.find("write of key \"ResourcesSave.dat\" failed"), std::string::npos)
        << full.output;
    EXPECT_NE(full.output.find("write(s) to the settings store failed"), std::string::npos) << full.output;

    auto ledger = RunGame(
        "--headless --autoplay --levels 1 --seed 1 --fixed-dt 0.05 --ledger /dev/full "
        "--data-dir " +
        (dir / "ledger").string());
    EXPECT_EQ(ledger.status, 1) << ledger.output;
    EXPECT_NE(ledger.output.find("cannot write the ledger /dev/full: No space left on device"),
              std::string::npos)
        << ledger.output;
}

TEST_F(AutoplayRunTest, BrokenContentFolderIsRefusedBeforePlay) {
    std::filesystem::create_directories(dir / "content" / "dice");
    std::ofstream(dir / "content" / "dice" / "GameConfig.json")
        << "{\"$type\": \"GameConfig\", \"Levels\": [";
    auto r = RunGame("--headless --autoplay --assets " + (dir / "content").string() + " --data-dir " +
                     (dir / "data").string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("not playing it"), std::string::npos) << r.output;
}

}  // namespace
