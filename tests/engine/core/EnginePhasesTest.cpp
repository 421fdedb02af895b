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

}  // namespace
