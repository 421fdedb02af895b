/*
 * Runs the game with --check-assets as a separate process and judges it by exit status and output.
 * The shipped content must pass, and a copy with one level's voxels removed must fail with the
 * file and field named.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameProcess.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/json/Json.h"

namespace {

using apptest::RunGame;

class CheckAssetsRunTest : public apptest::TempDirTest {};

TEST_F(CheckAssetsRunTest, ShippedContentIsSound) {
    auto run = RunGame("--check-assets");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(CheckAssetsRunTest, AnEmptiedVoxelListIsNamedWithItsFileAndTheRunFails) {
    namespace fs = std::filesystem;
    // The damage is done to a copy, so the shipped assets stay as they are for other tests.
    fs::copy(engine::AssetDatabase::DefaultRoot(), dir / "assets", fs::copy_options::recursive);
    const fs::path level = dir / "assets/dice/levels/Level03.json";
    std::ifstream in(level);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = engine::Json::Parse(text);
    ASSERT_TRUE(json);
    (*json)["Voxels"] = engine::ordered_json::array();
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the game reads it.
    std::ofstream(level) << engine::Json::Pretty(*json);

    auto run = RunGame("--check-assets " + (dir / "assets").string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("dice/levels/Level03.json: Voxels"), std::string::npos) << run.output;
}

}  // namespace
