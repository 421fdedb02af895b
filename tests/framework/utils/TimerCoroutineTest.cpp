/*
 * Runs the timer coroutines on a host component and advances them with fixed frame lengths through
 * Step. Callbacks record the reported values and count the end calls, so a test can compare the
 * whole sequence, including the first report, made at start before any frame passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "framework/utils/TimerCoroutine.h"
#include "support/EngineFixture.h"

using Utils::TimerCoroutine;

namespace {

// Exists so that there is a component to start coroutines on.
struct Host : engine::Component {};

class TimerCoroutineTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    // The lambda captures the fixture, so values must be cleared between runs that share it.
    std::function<void(float)> Record() {
        return [this](float v) { values.push_back(v); };
    }
    std::function<void()> CountEnd() {
        return [this] { ++ends; };
    }
    void ExpectValues(const std::vector<float>& expected) {
        ASSERT_EQ(values.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(values[i], expected[i], 1e-5f) << "call " << i;
    }

    Host* host = nullptr;
    std::vector<float> values;
    int ends = 0;
};

TEST_F(TimerCoroutineTest, ProgressAndCountdownOverFramesOfThreeTenths) {
    struct Case {
        const char* name;
        engine::Routine<> (*make)(std::function<void(float)>, float, std::function<void()>);
        std::vector<float> expected;
    };
    // With 0.3 s frames a 1 s timer overshoots to 1.2 and then reports a final 1. The countdown
    // reports the seconds left, 1 - 1.2 = -0.2, before its final 0.
    const Case cases[] = {
        {"Timer", &TimerCoroutine::Timer, {0, 0.3f, 0.6f, 0.9f, 1.2f, 1}},
        {"TimerUnscaled", &TimerCoroutine::TimerUnscaled, {0, 0.3f, 0.6f, 0.9f, 1.2f, 1}},
        {"TimerInSeconds", &TimerCoroutine::TimerInSeconds, {1, 0.7f, 0.4f, 0.1f, -0.2f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        values.clear();
        ends = 0;
        host->StartCoroutine(c.make(Record(), 1.0f, CountEnd()));
        EXPECT_EQ(values.size(), 1u);  // the first report comes at once
        // Five frames finish the timer; the other three would reveal extra reports or a second end
        // call.
        Step(8, 0.3f);
        ExpectValues(c.expected);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(TimerCoroutineTest, OnlyTheUnscaledTimerRunsWhileTimeIsStopped) {
    std::vector<float> scaled;
    host->StartCoroutine(TimerCoroutine::Timer([&](float v) { scaled.push_back(v); }, 0.5f, nullptr));
    host->StartCoroutine(TimerCoroutine::TimerUnscaled(Record(), 0.5f, CountEnd()));
    engine::Time::SetTimeScale(0);
    Step(5, 0.25f);
    // Progress is elapsed time over length: 0.25 / 0.5 = 0.5.
    ExpectValues({0, 0.5f, 1, 1.5f, 1});  // reaching the time exactly still waits one more frame
    EXPECT_EQ(ends, 1);
    // One report at the start and one in each of five frames, all 0, as scaled time stands still.
    EXPECT_EQ(scaled, (std::vector<float>{0, 0, 0, 0, 0, 0}));
}

TEST_F(TimerCoroutineTest, ZeroLengthTimerReportsDoneInsteadOfDividingByZero) {
    host->StartCoroutine(TimerCoroutine::Timer(Record(), 0.0f, CountEnd()));
    Step(3, 0.1f);
    ExpectValues({0, 1, 1});
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerCoroutineTest, TimerStopsWithItsHostWithoutTheEndCallback) {
    host->StartCoroutine(TimerCoroutine::Timer(Record(), 1.0f, CountEnd()));
    Step(1, 0.25f);
    engine::Object::Destroy(host->GetGameObject());
    Step(10, 0.25f);
    // Start and first frame give two reports; the limit leaves room for one more around the
    // destruction.
    EXPECT_LE(values.size(), 3u);
    EXPECT_EQ(ends, 0);
}

}  // namespace
