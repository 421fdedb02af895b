/*
 * Starts the game as its own process for 100 frames of the dice game and judges the sprite sheet
 * by exit status and printed text. Both tests make one run in an offscreen window, expected to
 * print a "sprites:" line, and one headless run, expected to print none. The fixture's helper
 * gives each run a data folder of its own.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "app/GameProcess.h"
#include "engine/core/json/Json.h"
#include "engine/core/storage/AtomicFile.h"

namespace {

using testing::HasSubstr;
using testing::Not;

const std::filesystem::path SHIPPED = std::filesystem::path(MORVANE_SOURCE_DIR) / "assets";
constexpr const char* WINDOW = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

class SpriteRunTest : public apptest::TempDirTest {
  protected:
    apptest::RunResult Run(const std::string& args, const std::string& env = "") {
        // Counting up first names the folders data1, data2: a second run in a test finds nothing
        // the first one saved.
        return apptest::RunGame(args + " --game dice --frames 100 --fixed-dt 0.02 --data-dir " +
                                    (dir / ("data" + std::to_string(++runs))).string(),
                                env);
    }
    int runs = 0;
};

TEST_F(SpriteRunTest, AWindowRegistersEveryPictureOfTheSheetAndAHeadlessRunNone) {
    auto manifest = engine::Json::Parse(engine::AtomicFile::Read(SHIPPED / "sprites/Sprites.json").value());
    ASSERT_TRUE(manifest.has_value());
    // The count comes from the shipped manifest, so the test holds when pictures are added.
    const std::string registered =
        "sprites: " + std::to_string((*manifest)["Sprites"].size()) + " pictures from sprites/Sprites.json";

    auto window = Run("", WINDOW);
    EXPECT_EQ(window.status, 0) << window.output;
    EXPECT_THAT(window.output, HasSubstr(registered));

    auto headless = Run("--headless");
    EXPECT_EQ(headless.status, 0) << headless.output;
    EXPECT_THAT(headless.output, HasSubstr("scene: Dice"));
    EXPECT_THAT(headless.output, Not(HasSubstr("sprites:")));
}

TEST_F(SpriteRunTest, ABrokenPictureIsNamedAndTheGameStillPlays) {
    auto assets = dir / "assets";
    // The sheet is spoiled in a copy: the shipped assets stay whole, and the copied manifest still
    // parses, so the PNG alone is at fault.
    std::filesystem::copy(SHIPPED, assets, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(engine::AtomicFile::Write(assets / "sprites/Sprites.png", "not a picture"));
    const std::string env = "MORVANE_ASSETS=" + assets.string();

    auto window = Run("", env + " " + WINDOW);
    EXPECT_EQ(window.status, 0) << window.output;
    EXPECT_THAT(window.output, HasSubstr("sprites: sprites/Sprites.png: not a PNG picture"));
    EXPECT_THAT(window.output, HasSubstr("scene: Dice"));

    auto headless = Run("--headless", env);
    EXPECT_EQ(headless.status, 0) << headless.output;
    EXPECT_THAT(headless.output, Not(HasSubstr("sprites:")));
}

}  // namespace
