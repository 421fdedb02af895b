/*
 * Checks that pauses are counted rather than switched on and off: Push stops the time scale, and
 * it returns to 1 when matching Pops have brought the count to zero. The count is static, so the
 * tests also cover surplus Pops and an engine reset.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/ui/PauseCounter.h"
#include "support/EngineFixture.h"

using tamsel::PauseCounter;

namespace {

using PauseCounterTest = testsupport::EngineFixture;

TEST_F(PauseCounterTest, TimeRunsOnlyOnceEveryPauserResumed) {
    PauseCounter::Push();
    PauseCounter::Push();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    PauseCounter::Pop();
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "one pauser still holds the game";
    PauseCounter::Pop();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(PauseCounter::Count(), 0);
}

TEST_F(PauseCounterTest, ExtraPopsAreIgnoredAndDoNotCancelALaterPause) {
    // If these Pops drove the count to -2, the later Push would reach just -1 and time would keep
    // running.
    PauseCounter::Pop();
    PauseCounter::Pop();
    EXPECT_EQ(PauseCounter::Count(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    PauseCounter::Push();
    EXPECT_TRUE(PauseCounter::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(PauseCounterTest, EngineResetForgetsThePausers) {
    PauseCounter::Push();
    PauseCounter::Push();
    engine::Engine::Reset();
    EXPECT_EQ(PauseCounter::Count(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // With the two old pushes still counted, this pair would end at 2 and leave the time scale at
    // 0.
    PauseCounter::Push();
    PauseCounter::Pop();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
