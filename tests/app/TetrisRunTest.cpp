// The Tetris game played through its real scene by the autoplay, in an offscreen window: the level
// banks its coins, the opened lock is stored and stays open after a restart, and every screen the
// player passes through (with a block held over the field and a merge) shows its key element.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/GameProcess.h"
#include "app/PictureCheck.h"
#include "engine/core/json/Json.h"

namespace {

using apptest::ReadResource;
using apptest::ReadSetting;
using apptest::RunGame;

std::set<int> OpenLocks(const std::filesystem::path& db) {
    std::set<int> open;
    auto record = engine::Json::Parse(ReadSetting(db, "LockDataSaves.json"));
    if (record && record->contains("LockDataEntries"))
        for (const auto& entry : (*record)["LockDataEntries"])
            if (entry["Unlocked"].get<bool>()) open.insert(entry["ID"].get<int>());
    return open;
}

// The coins column of the autoplay's only row.
int RowCoins(const std::string& output) {
    auto header = output.find("level  walls");
    if (header == std::string::npos) return -1;
    auto row = output.find('\n', header);
    int level = 0, walls = 0, voxels = 0, coins = -1;
    float seconds = 0;
    if (std::sscanf(output.c_str() + row + 1, "%d %d %d %f %d", &level, &walls, &voxels, &seconds, &coins) !=
        5)
        return -1;
    return coins;
}

class TetrisRunTest : public apptest::TempDirTest {};

TEST_F(TetrisRunTest, FirstLevelPlaysThroughTheSceneAndItsOpenedLockStaysOpen) {
    auto data = dir / "data";
    auto shots = dir / "shots";
    auto db = data / "settings.db";
    // Long frames: the level and its pictures in a third of the frames.
    auto run = RunGame("--game tetris --autoplay --levels 1 --seed 3 --fixed-dt 0.05 --shots " +
                           shots.string() + " --data-dir " + data.string(),
                       "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadResource(db, "level"), 2);
    EXPECT_GT(RowCoins(run.output), 0) << run.output;
    EXPECT_EQ(ReadResource(db, "coin"), RowCoins(run.output)) << run.output;
    EXPECT_EQ(run.output.find(" 0 placed"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(" 0 merged"), std::string::npos) << run.output;
    auto opened = OpenLocks(db);
    ASSERT_FALSE(opened.empty()) << ReadSetting(db, "LockDataSaves.json") << run.output;

    struct Expect {
        const char* screen;
        const char* element;
        engine::Vector2 at;  // fraction of a UI element's rectangle
    };
    const Expect ui[] = {{"dice-choice", "DiceChoice0", {0.5f, 0.5f}},
                         {"tutorial", "TutorialCloseButton", {0.06f, 0.5f}},
                         {"play", "XpBar", {0.5f, 0.97f}}};
    for (const auto& e : ui) {
        SCOPED_TRACE(e.screen);
        auto note = apptest::ReadNote(shots / (std::string(e.screen) + ".json"));
        ASSERT_EQ(note.name, e.element);
        EXPECT_TRUE(apptest::ElementShows(apptest::ReadPicture(shots / (std::string(e.screen) + ".png")),
                                          note, e.at));
    }
    // In the scene: the cells under a held block tinted as a fitting place, and the merge highlight
    // of the spawn point it is held over.
    for (const char* screen : {"drag", "merge"}) {
        SCOPED_TRACE(screen);
        auto note = apptest::ReadNote(shots / (std::string(screen) + ".json"));
        ASSERT_EQ(note.name, screen);
        EXPECT_TRUE(apptest::HueShows(apptest::ReadPicture(shots / (std::string(screen) + ".png")), note));
    }

    auto restart = RunGame("--headless --game tetris --frames 60 --data-dir " + data.string());
    ASSERT_EQ(restart.status, 0) << restart.output;
    EXPECT_EQ(OpenLocks(db), opened);
    EXPECT_EQ(ReadResource(db, "level"), 2);
}

}  // namespace
