/*
 * Follows coroutines hosted by components through waits, child routines and the ways they can end.
 * A routine runs to its first wait as soon as it is started and is then resumed by the frames that
 * Step plays; the tests read its progress from a shared log, often with frame numbers. Routines
 * belong to their host: stopping, deactivating or destroying it ends them. The log belongs to the
 * fixture and is passed as a pointer parameter, so it stays valid across the waits.
 */
#include <gmock/gmock.h>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Empty on purpose: a routine needs a component to run on, and nothing else may affect the log.
struct Host : Component {};

class RoutineTest : public testsupport::EngineFixture {
  protected:
    Host* host = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        // The base fixture comes first, as the game object is created right after it.
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

// Writes the frame number after each kind of wait, so a test can tell exactly when it was resumed.
Routine<> Waits(std::vector<std::string>* log) {
    log->push_back("start");
    co_await NextFrame{};
    log->push_back("frame " + std::to_string(Time::FrameCount()));
    co_await WaitForSeconds{0.1f};
    log->push_back("scaled " + std::to_string(Time::FrameCount()));
    co_await WaitForSecondsRealtime{0.05f};
    log->push_back("real " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOnePerFrame) {
    host->StartCoroutine(Waits(&log));
    EXPECT_THAT(log, ElementsAre("start"));
    Step(20, 0.02f);
    // 0.1 s after frame 1 is frame 6; 0.05 s later is frame 9 (floating sums land within tolerance).
    EXPECT_THAT(log, ElementsAre("start", "frame 1", "scaled 6", "real 9"));
    // A finished routine is removed from the engine's list.
    EXPECT_EQ(Engine::RoutineCount(), 0u);
}

// Started from a component's Update, a routine runs to its first wait there; the routines phase of the
// same frame leaves it, so each wait counts from the frame it began in.
struct UpdateStarter : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override {
        // Update runs each frame; without this check every frame would start another routine.
        if (Time::FrameCount() != 1) return;
        // The log is a parameter because parameters are copied into the coroutine's frame, whereas
        // a capture would live in the lambda, which is gone once this statement ends.
        StartCoroutine([](std::vector<std::string>* log) -> Routine<> {
            log->push_back("start " + std::to_string(Time::FrameCount()));
            co_await NextFrame{};
            log->push_back("next " + std::to_string(Time::FrameCount()));
            co_await WaitForSeconds{0.1f};
            log->push_back("scaled " + std::to_string(Time::FrameCount()));
        }(log));
    }
};

TEST_F(RoutineTest, AWaitAwaitedInsideAnUpdateResumesInALaterFrame) {
    auto* starter = GameObject::Create("starter")->AddComponent<UpdateStarter>();
    starter->log = &log;
    Step(10, 0.02f);
    // Started in frame 1, resumed in frame 2, then 0.1 s at 0.02 s a frame is five frames more,
    // which gives 7.
    EXPECT_THAT(log, ElementsAre("start 1", "next 2", "scaled 7"));
}

TEST_F(RoutineTest, ScaledWaitStallsAtTimeScaleZeroButRealtimeRuns) {
    // Scaled time stands still from here on, so the first routine is never due however many frames
    // pass.
    Time::SetTimeScale(0);
    host->StartCoroutine([](std::vector<std::string>* log) -> Routine<> {
        co_await WaitForSeconds{0.1f};
        log->push_back("scaled");
    }(&log));
    host->StartCoroutine([](std::vector<std::string>* log) -> Routine<> {
        co_await WaitForSecondsRealtime{0.1f};
        log->push_back("real");
    }(&log));
    Step(30);
    EXPECT_THAT(log, ElementsAre("real"));
}

Routine<int> Child(std::vector<std::string>* log) {
    co_await NextFrame{};
    log->push_back("child done");
    co_return 42;
}

TEST_F(RoutineTest, AwaitingAChildReturnsItsResult) {
    host->StartCoroutine([](std::vector<std::string>* log) -> Routine<> {
        // The parent stays suspended until the child is through, including the child's own wait,
        // and receives the co_return value.
        int v = co_await Child(log);
        log->push_back("got " + std::to_string(v));
    }(&log));
    Step(3);
    EXPECT_THAT(log, ElementsAre("child done", "got 42"));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhile) {
    bool flag = false;
    host->StartCoroutine([](bool* flag, std::vector<std::string>* log) -> Routine<> {
        // The predicate copies the pointer and so sees later changes that the test makes to the
        // flag.
        co_await WaitUntil{[flag] { return *flag; }};
        log->push_back("until");
        co_await WaitWhile{[flag] { return *flag; }};
        log->push_back("while");
    }(&flag, &log));
    Step(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    // The flag is still true in these frames, so the routine passes the first wait and stays in
    // the second.
    Step(2);
    EXPECT_THAT(log, ElementsAre("until"));
    flag = false;
    Step();
    EXPECT_THAT(log, ElementsAre("until", "while"));
}

TEST_F(RoutineTest, StopsWhenHostIsDeactivatedOrDestroyedOrStopped) {
    auto forever = [](std::vector<std::string>* log) -> Routine<> {
        for (;;) {
            co_await NextFrame{};
            log->push_back("tick");
        }
    };
    auto c = host->StartCoroutine(forever(&log));
    Step();
    // Deactivating ends the routine for good; setting the object active again below does not bring
    // it back.
    host->GetGameObject()->SetActive(false);
    Step();
    EXPECT_FALSE(c.IsRunning());
    host->GetGameObject()->SetActive(true);
    auto c2 = host->StartCoroutine(forever(&log));
    Step();
    host->StopCoroutine(c2);
    Step();
    auto c3 = host->StartCoroutine(forever(&log));
    Object::Destroy(host->GetGameObject());
    Step(3);  // one more tick: the destroy happens at the end of the first frame
    EXPECT_FALSE(c3.IsRunning());
    // One tick from each of the three routines, so none went on after its end.
    EXPECT_THAT(log, ElementsAre("tick", "tick", "tick"));
}

TEST_F(RoutineTest, InactiveHostCannotStartAndThrowingRoutineIsLogged) {
    host->GetGameObject()->SetActive(false);
    // The start is refused before the body runs, as even the line written ahead of the first wait
    // is absent.
    EXPECT_FALSE(host->StartCoroutine(Waits(&log)).IsRunning());
    EXPECT_TRUE(log.empty());
    host->GetGameObject()->SetActive(true);
    host->StartCoroutine([]() -> Routine<> {
        co_await NextFrame{};
        // Thrown after a wait, so the exception surfaces in the engine's frame and not in the
        // StartCoroutine call. It must end up in the problem log, and the routine must be dropped.
        throw std::runtime_error("bad routine");
    }());
    Step(2);
    EXPECT_EQ(Engine::RoutineCount(), 0u);
    EXPECT_NE(problems.back().find("bad routine"), std::string::npos);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndDestroyItsHost) {
    host->StartCoroutine([](Host* h, std::vector<std::string>* log) -> Routine<> {
        co_await NextFrame{};
        log->push_back("before");
        // The routine stops itself while it is running, and the body still goes on to the Destroy
        // call. The stop shows at the next wait, from which it is not resumed.
        h->StopAllCoroutines();
        Object::Destroy(h->GetGameObject());
        co_await NextFrame{};
        log->push_back("never");
    }(host, &log));
    Step(3);
    EXPECT_THAT(log, ElementsAre("before"));
}

}  // namespace
