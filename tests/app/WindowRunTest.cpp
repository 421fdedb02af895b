/*
 * Starts the game with a video driver instead of headless and checks, by exit status and output,
 * one run that reaches the chosen game and one that must stop at start-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameProcess.h"

namespace {

using apptest::RunGame;

class WindowRunTest : public apptest::TempDirTest {};

TEST_F(WindowRunTest, ChosenGameIsReachedByTappingItsButton) {
    auto r = RunGame("--frames 90 --fixed-dt 0.02 --game dice --data-dir " + dir.string(),
                     "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("boot progress 100%"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("scene: Dice"), std::string::npos) << r.output;
}

TEST_F(WindowRunTest, NoGlContextIsAFatalStartupError) {
    auto r = RunGame("--frames 2 --data-dir " + dir.string(), "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("error: cannot load the OpenGL library"), std::string::npos) << r.output;
    // The failure has to end the run before booting begins, so not even a first progress line may
    // appear.
    EXPECT_EQ(r.output.find("boot progress"), std::string::npos) << r.output;
}

}  // namespace
