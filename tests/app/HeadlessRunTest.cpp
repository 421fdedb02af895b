/*
 * Runs the real game headless as a child process and judges it from outside, by its exit status,
 * its printed output and the settings it leaves in the data folder. The tests expect status 0 for
 * a good run, 1 for a failed one, 2 for a bad flag and 3 when the data folder's lock cannot be
 * had. Runs that share a folder build on each other's store, so their order within a test matters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameProcess.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/storage/InstanceLock.h"

namespace {

using apptest::ReadSetting;
using apptest::RunGame;

// The base class supplies dir, used here as the data folder or as the parent of one. The session
// counts expected below hold only if no store is in it when a test starts.
class HeadlessRunTest : public apptest::TempDirTest {};

TEST_F(HeadlessRunTest, TwoBootsCountTwoSessionsAndReachTheChosenScene) {
    auto first = RunGame("--headless --seed 1 --game dice --data-dir " + dir.string());
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("boot progress 0%"), std::string::npos);
    EXPECT_NE(first.output.find("boot progress 100%"), std::string::npos);
    EXPECT_NE(first.output.find("scene: Dice"), std::string::npos) << first.output;

    auto second = RunGame("--headless --game tetris --data-dir " + dir.string());
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("scene: Tetris"), std::string::npos) << second.output;

    // The record is compared as exact text, so a change in field order or spacing fails here too.
    // The value is 2 because both runs used the same folder.
    EXPECT_EQ(ReadSetting(dir / "settings.db", "ResourcesSave.dat"),
              R"({"Name":"","Resources":[{"Id":"sessions","Value":2}]})");
    EXPECT_EQ(ReadSetting(dir / "settings.db", "GameType"), "1");
}

TEST_F(HeadlessRunTest, AShortFixedStepStillReachesTheGameScene) {
    // The boot takes game seconds, so the shortest step allowed, a millisecond, needs many more frames.
    auto r = RunGame("--headless --game dice --fixed-dt 0.001 --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene: Dice"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, ASecondGameOnTheSameDataFolderSaysSoAndLeavesTheStoreAlone) {
    engine::InstanceLock running;  // this test process plays the first game
    ASSERT_EQ(running.Acquire(dir), engine::InstanceLock::Result::Acquired);
    auto r = RunGame("--headless --game dice --data-dir " + dir.string());
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("another game is running on the data folder"), std::string::npos) << r.output;
    // No store file may exist, which proves that the second game stopped before opening one.
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db"));

    // The same command succeeds once the lock is released, so the refusal came from the lock and
    // not from the folder or the flags.
    running.Release();
    auto after = RunGame("--headless --game dice --data-dir " + dir.string());
    EXPECT_EQ(after.status, 0) << after.output;
}

TEST_F(HeadlessRunTest, WithoutTheLockTheGameDoesNotStartAndSaysWhatToRemove) {
    // A link to a target that does not exist stands where the lock file belongs. Opening it in the
    // usual creating way would follow the link and make "elsewhere", so the last check shows that
    // the link was not followed.
    std::filesystem::create_symlink(dir / "elsewhere", dir / engine::InstanceLock::FILE_NAME);
    auto r = RunGame("--headless --game dice --data-dir " + dir.string());
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("remove it (the game makes a new one)"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db"));
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
}

TEST_F(HeadlessRunTest, ADataFolderThatIsAFileIsSaidOnceAndFailsTheRun) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(dir / "data") << "a file";
    auto r = RunGame("--headless --game dice --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.status, 1) << r.output;
    auto first = r.output.find("cannot create data folder");
    ASSERT_NE(first, std::string::npos) << r.output;
    // The search resumes one character past the first match, so finding nothing means the message
    // was printed exactly once.
    EXPECT_EQ(r.output.find("cannot create data folder", first + 1), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, ADiceConfigurationThatFailsToLoadKeepsTheChoiceAndFailsTheRun) {
    namespace fs = std::filesystem;
    // The damage is done to a private copy of the assets, which the environment setting passed to
    // the run points at. The shared assets stay intact for other tests.
    fs::copy(engine::AssetDatabase::DefaultRoot(), dir / "assets", fs::copy_options::recursive);
    std::ofstream(dir / "assets/dice/GameConfig.json", std::ios::trunc) << "{ not json";
    fs::create_directory(dir / "data");
    auto r = RunGame("--headless --game dice --data-dir " + (dir / "data").string(),
                     "MORVANE_ASSETS=" + (dir / "assets").string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(r.output.find("scene: Dice"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("dice/GameConfig.json: not valid JSON"), std::string::npos) << r.output;
    EXPECT_EQ(ReadSetting(dir / "data/settings.db", "GameType"), "");
}

TEST_F(HeadlessRunTest, BadFlagPrintsUsageAndExitsWithTwo) {
    // No data folder is named, because the run has to end while it reads its flags.
    auto r = RunGame("--headless --speed 3");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("usage: morvane"), std::string::npos);
}

TEST_F(HeadlessRunTest, BrokenRecordIsKeptAsideAndTheGameStarts) {
    // A run of one frame creates the database and its settings table, which the insert below
    // needs.
    auto seed = RunGame("--headless --frames 1 --data-dir " + dir.string());
    ASSERT_EQ(seed.status, 0) << seed.output;
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &handle), SQLITE_OK);
    sqlite3_exec(handle, "INSERT OR REPLACE INTO settings VALUES ('ResourcesSave.dat', '{\"Name\":')",
                 nullptr, nullptr, nullptr);
    // Closed before the next run, so that this process holds no connection while the game uses the
    // database.
    sqlite3_close(handle);

    auto r = RunGame("--headless --game dice --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("ResourcesSave.dat.corrupt"), std::string::npos) << r.output;
    EXPECT_EQ(ReadSetting(dir / "settings.db", "ResourcesSave.dat.corrupt"), "{\"Name\":");
    // The count starts again at 1 rather than going on to 2, since the earlier sessions could not
    // be read from the broken record.
    EXPECT_EQ(ReadSetting(dir / "settings.db", "ResourcesSave.dat"),
              R"({"Name":"","Resources":[{"Id":"sessions","Value":1}]})");
}

}  // namespace
