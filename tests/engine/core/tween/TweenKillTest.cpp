/*
 * Pins down when a tween's OnKill callback runs: once for each way of ending a tween, and not at
 * all when its target was destroyed or the engine was reset. Tweens made by Logged append to the
 * fixture's log, and the tests compare that log with the expected order. A frame is a quarter
 * second, so a logged tween finishes on its fourth frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"
#include "engine/core/tween/TweenManager.h"
#include "engine/core/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float DT = 0.25f;

class TweenKillTest : public testsupport::EngineFixture {
  protected:
    Transform* NewTransform(const char* name = "t") { return GameObject::Create(name)->GetTransform(); }
    void Frames(int n) { Step(n, DT); }
    /// A one-second move on `t` that logs "<name> complete" and "<name> kill".
    Tween Logged(Transform* t, const std::string& name) {
        // The name is captured by value because the callbacks run long after this call has
        // returned.
        return Tweens::LocalMoveX(t, 10, 1.0f)
            .OnComplete([this, name] { log.push_back(name + " complete"); })
            .OnKill([this, name] { log.push_back(name + " kill"); });
    }
    std::vector<std::string> log;
};

TEST_F(TweenKillTest, RunsOnceHoweverTheTweenEnds) {
    struct Case {
        const char* ending;
        // Each ending uses either the handle or the target, so both are passed in.
        std::function<void(Tween&, Transform*)> end;
        std::vector<std::string> expected;
    };
    // Reaching the end, or being told to complete, logs the completion before the kill; a plain
    // kill logs no completion.
    const std::vector<Case> cases = {
        {"finishes", [this](Tween&, Transform*) { Frames(4); }, {"a complete", "a kill"}},
        {"killed", [](Tween& tw, Transform*) { tw.Kill(); }, {"a kill"}},
        {"completed", [](Tween& tw, Transform*) { tw.Complete(); }, {"a complete", "a kill"}},
        {"killed by target", [](Tween&, Transform* t) { Tweens::Kill(t); }, {"a kill"}},
        {"completed by target",
         [](Tween&, Transform* t) { Tweens::Kill(t, true); },
         {"a complete", "a kill"}},
        {"all killed", [](Tween&, Transform*) { Tweens::KillAll(); }, {"a kill"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        log.clear();
        Transform* t = NewTransform();
        Tween tween = Logged(t, "a");
        // One frame in, the tween is a quarter done, so every ending below hits a running tween.
        // The four frames of "finishes" therefore include one to spare.
        Frames(1);
        c.end(tween, t);
        EXPECT_EQ(log, c.expected);
        // Ending the tween again, by handle, by target and by letting time pass, must add nothing
        // to the log.
        tween.Kill(true);
        Tweens::Kill(t);
        Frames(5);
        EXPECT_EQ(log, c.expected);
    }
}

// Each callback kills the other tween and itself again; both still run exactly once, whether the
// kill comes from the frame loop or from outside it.
TEST_F(TweenKillTest, CallbacksMayKillOtherTweens) {
    for (bool fromFrame : {false, true}) {
        SCOPED_TRACE(fromFrame ? "during the frame" : "outside the frame");
        log.clear();
        Transform* a = NewTransform("a");
        Transform* b = NewTransform("b");
        // Declared before the callbacks that capture them by reference. Both tweens have ended by
        // the close of each pass, so no callback is left holding a dead reference.
        Tween first, second;
        // This OnKill adds to the one set in Logged: the expected log needs "a kill" from the
        // first callback and "b kill" from what this one sets off.
        first = Logged(a, "a").OnKill([&] {
            first.Kill();
            Tweens::Kill(b);
        });
        // Lasts five seconds but sees at most five frames, 1.25 s, so it can only end here through
        // the other tween's callback.
        second = Tweens::LocalMoveX(b, 10, 5.0f).OnKill([&] {
            log.push_back("b kill");
            Tweens::Kill(a);
            second.Kill(true);
        });
        Frames(1);
        if (fromFrame)
            Frames(4);
        else
            Tweens::Kill(a);
        const std::vector<std::string> expected =
            fromFrame ? std::vector<std::string>{"a complete", "a kill", "b kill"}
                      : std::vector<std::string>{"a kill", "b kill"};
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(first.IsActive());
        EXPECT_FALSE(second.IsActive());
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    }
}

// The callback of a tween whose object died may point into the freed object: it does not run.
TEST_F(TweenKillTest, SkippedWhenTheTargetDiedOrTheEngineResets) {
    GameObject* doomed = GameObject::Create("doomed");
    Logged(doomed->GetTransform(), "doomed");
    Transform* kept = NewTransform("kept");
    Logged(kept, "kept");
    Frames(1);
    Object::DestroyImmediate(doomed);
    Frames(1);
    Tweens::KillAll();
    EXPECT_EQ(log, std::vector<std::string>{"kept kill"});

    log.clear();
    Logged(NewTransform(), "reset");
    // The target is still alive here, yet a reset drops the tween without calling back.
    Engine::Reset();
    EXPECT_TRUE(log.empty());
}

}  // namespace
