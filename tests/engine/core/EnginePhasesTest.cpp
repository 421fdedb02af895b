#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

using engine::Engine;
using engine::Phase;

namespace {

class EnginePhasesTest : public testsupport::EngineFixture {
  protected:
    // Handlers outlive Engine::Reset: each test takes its own away.
    void TearDown() override {
        for (uint64_t id : added) Engine::RemovePhaseHandler(Phase::Update, id);
        EngineFixture::TearDown();
    }
    uint64_t Add(int order, std::function<void()> fn) {
        added.push_back(Engine::AddPhaseHandler(Phase::Update, std::move(fn), order));
        return added.back();
    }

    std::vector<uint64_t> added;
    std::vector<std::string> calls;
};

// A handler changing its own phase's list while the phase runs: what it adds first runs in the next
// frame, in its place by order; what it removes (itself and one still to come) is not called again.
TEST_F(EnginePhasesTest, HandlersAddedOrRemovedWhileTheirPhaseRunsTakeEffectSafely) {
    uint64_t self = 0, later = 0;
    self = Add(0, [&] {
        calls.push_back("changer");
        Add(-1, [&] { calls.push_back("added"); });
        Engine::RemovePhaseHandler(Phase::Update, later);
        Engine::RemovePhaseHandler(Phase::Update, self);
    });
    later = Add(1, [&] { calls.push_back("removed"); });
    Add(2, [&] { calls.push_back("last"); });

    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"changer", "last"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "last"}));
}

// A sleeping handler keeps its place: woken by an earlier handler of the same run it is called in
// that run, in order; put back to sleep by itself it is not called again until woken.
TEST_F(EnginePhasesTest, SleepingHandlersKeepTheirPlaceAndRunOnlyWhileAwake) {
    uint64_t sleeper = 0;
    Add(0, [&] {
        calls.push_back("waker");
        Engine::SetPhaseHandlerActive(Phase::Update, sleeper, true);
    });
    added.push_back(sleeper = Engine::AddPhaseHandler(
                        Phase::Update,
                        [&] {
                            calls.push_back("sleeper");
                            Engine::SetPhaseHandlerActive(Phase::Update, sleeper, false);
                        },
                        1, false));
    Add(2, [&] { calls.push_back("last"); });

    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"waker", "sleeper", "last"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"waker", "sleeper", "last"}));

    // Asleep, and the one waking it gone: the rest of the phase runs without it.
    Engine::RemovePhaseHandler(Phase::Update, added[0]);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"last"}));
}

// A slot woken before its module is installed starts awake; one asleep is skipped until woken.
// Slots stay installed for the program's life, asleep here once the case ends.
TEST_F(EnginePhasesTest, PhaseSlotInstallsAwakeIfWorkArrivedFirst) {
    static int runs = 0;
    for (bool wokenFirst : {false, true}) {
        SCOPED_TRACE(wokenFirst);
        engine::PhaseSlot slot;
        runs = 0;
        if (wokenFirst) slot.Wake();
        slot.Install(
            Phase::LateUpdate, [] { ++runs; }, 0);
        Step();
        EXPECT_EQ(runs, wokenFirst ? 1 : 0);
        slot.Wake();
        Step();
        slot.Sleep();
        Step();
        EXPECT_EQ(runs, wokenFirst ? 2 : 1);
        slot.Wake();
        slot.Install(
            Phase::LateUpdate, [] { runs += 100; }, 0);  // a second install does nothing
        Step();
        EXPECT_EQ(runs, wokenFirst ? 3 : 2);
        slot.Sleep();
    }
}

}  // namespace
