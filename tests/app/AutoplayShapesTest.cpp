// The autoplay presses only what a player could, so a level played through in a window of another
// shape shows that its screens and the scene stay within reach there. One shape per game type keeps
// the run short; scripts/screenshot --resolution and the shapes test cover the rest.

#include <gtest/gtest.h>

#include <string>

#include "app/GameProcess.h"

namespace {

struct Shape {
    const char* game;
    const char* resolution;
};

class AutoplayShapesTest : public apptest::TempDirTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(AutoplayShapesTest, ALevelPlaysThroughWithEveryPressWithinReach) {
    auto run = apptest::RunGame(std::string("--game ") + GetParam().game + " --autoplay --levels 1 --seed 1" +
                                    " --fixed-dt 0.02 --resolution " + GetParam().resolution +
                                    " --data-dir " + (dir / "data").string(),
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: 1 level(s)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Shapes, AutoplayShapesTest,
                         ::testing::Values(Shape{"dice", "390x844"}, Shape{"tetris", "960x540"}),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
