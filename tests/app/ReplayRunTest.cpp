// Golden replays: a seeded autoplay with a fixed frame time plays and saves the same every run. These
// runs are also the short soak: three levels under the sanitizer build, where a leak or a sanitizer
// report fails the run (the long one is scripts/soak).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameProcess.h"
#include "app/SavedStore.h"

namespace {

constexpr int LEVELS = 3;
constexpr int SEED = 5;

// The table rows without the columns that measure this machine (frame times, memory): level, walls,
// voxels, game seconds, coins, level-ups, cards, dice, frames.
std::string PlayedColumns(const std::string& output) {
    std::istringstream lines(output);
    std::string line, out;
    bool table = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("level  walls")) {
            table = true;
            continue;
        }
        if (!table) continue;
        std::istringstream cells(line);
        std::string cell, row;
        for (int i = 0; i < 9 && cells >> cell; ++i) row += (i ? " " : "") + cell;
        if (row.empty() || !std::isdigit(static_cast<unsigned char>(row[0]))) break;
        out += "table " + row + "\n";
    }
    return out;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One game type per instance, each with its own pinned file.
class ReplayRunTest : public apptest::TempDirTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The run's table and saves in the pinned file's form.
    std::string Replay(const std::filesystem::path& data) {
        auto run = apptest::RunGame(std::string("--headless --game ") + GetParam() + " --autoplay --levels " +
                                    std::to_string(LEVELS) + " --seed " + std::to_string(SEED) +
                                    " --fixed-dt 0.02 --data-dir " + data.string());
        EXPECT_EQ(run.status, 0) << run.output;
        for (const char* report : {"runtime error", "LeakSanitizer", "AddressSanitizer", "error:"})
            EXPECT_EQ(run.output.find(report), std::string::npos) << report << "\n" << run.output;
        std::string table = PlayedColumns(run.output);
        EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), LEVELS) << run.output;
        apptest::SavedStore store((data / "settings.db").string());
        EXPECT_TRUE(store.IsOpen()) << store.Error();
        return table + store.Dump();
    }
};

TEST_P(ReplayRunTest, SeededRunsPlayAndSaveByteForByteAsThePinnedRun) {
    const std::string a = Replay(dir / "a");
    const std::string b = Replay(dir / "b");
    EXPECT_EQ(a, b) << "two runs with one seed and frame time differ";

    // The pinned run is a readable file, not a hash: a change to the rules shows which record moved
    // and how, so a reviewer can tell an intended change (then regenerate) from a broken replay.
    const auto pinned = std::filesystem::path(MORVANE_SOURCE_DIR) / "tests" / "app" / "golden" /
                        (std::string(GetParam()) + "-seed5-3levels.txt");
    const std::string header =
        "# " + std::string(GetParam()) +
        ": --autoplay --levels 3 --seed 5 --fixed-dt 0.02 from an empty data folder.\n"
        "# Regenerate after an intended change of rules or content:\n"
        "#   MORVANE_UPDATE_GOLDEN=1 build/dev/tests/app_tests --gtest_filter='*ReplayRunTest*'\n";
    if (const char* update = std::getenv("MORVANE_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(pinned, std::ios::binary) << header << a;
        GTEST_SKIP() << "wrote " << pinned;
    }
    EXPECT_EQ(header + a, ReadFile(pinned)) << "differs from " << pinned;
}

INSTANTIATE_TEST_SUITE_P(GameTypes, ReplayRunTest, ::testing::Values("dice", "tetris"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
