/*
 * Tests the frame clock with made-up time points passed to Tick and NextFrameAt, so no test has to
 * sleep or depend on the machine's speed.
 */
#include "engine/platform/FrameClock.h"

#include <gtest/gtest.h>

using engine::FrameClock;
using namespace std::chrono_literals;

namespace {

TEST(FrameClockTest, MeasuresRealTimeButClampsHitchesAndPauses) {
    FrameClock clock;
    FrameClock::Clock::time_point t0{};
    EXPECT_FLOAT_EQ(clock.Tick(t0), 1.0f / 60.0f);  // nothing to measure yet
    EXPECT_NEAR(clock.Tick(t0 + 20ms), 0.020f, 1e-5f);
    // The gap since the last tick is 4.98 s, far more than a frame may report.
    EXPECT_FLOAT_EQ(clock.Tick(t0 + 5s), FrameClock::MAX_DELTA_TIME);
    // After Resume the next tick has no earlier time to measure from and gives the 1/60 s default
    // again, as the first one did.
    clock.Resume();
    // Minutes spent minimised do not reach the game.
    EXPECT_FLOAT_EQ(clock.Tick(t0 + 300s), 1.0f / 60.0f);
    EXPECT_NEAR(clock.Tick(t0 + 300s + 10ms), 0.010f, 1e-5f);
}

TEST(FrameClockTest, FixedStepIgnoresTheWallClock) {
    FrameClock clock(0.05f);
    FrameClock::Clock::time_point t0{};
    EXPECT_FLOAT_EQ(clock.Tick(t0), 0.05f);
    EXPECT_FLOAT_EQ(clock.Tick(t0 + 3s), 0.05f);
}

TEST(FrameClockTest, NextFrameIsOneTargetFrameAfterTheLastWithoutCatchingUp) {
    FrameClock clock;
    FrameClock::Clock::time_point t0{};
    clock.Tick(t0);
    auto frame =
        std::chrono::duration_cast<FrameClock::Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    // A 60 Hz frame lasts about 16.7 ms, so at 1 ms the next one is still ahead, counted from the
    // last tick and not from now.
    EXPECT_EQ(clock.NextFrameAt(60, t0 + 1ms), t0 + frame);
    EXPECT_EQ(clock.NextFrameAt(60, t0 + 50ms), t0 + 50ms);  // late: go at once
    EXPECT_EQ(clock.NextFrameAt(-1, t0 + 1ms), t0 + 1ms);    // unlimited
}

}  // namespace
