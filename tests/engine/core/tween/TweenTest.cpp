/*
 * Exercises the tween system from the outside: moves, rotations, scales, colours, punches and
 * custom floats, along with delays, loops, pausing, killing and the death of a target. A test
 * starts tweens on fresh objects, advances time with Frames and compares values worked out by
 * hand. A frame is 0.25 s, so a one-second tween is half way after two frames and done after four.
 * Tweens run inside the engine's frame step, so a value changes only when frames are stepped or a
 * tween is ended with completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"
#include "engine/core/tween/TweenManager.h"
#include "engine/core/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "support/VectorAsserts.h"

using namespace engine;

namespace {

using testsupport::ExpectNear;

constexpr float DT = 0.25f;  // exact in binary, so loop boundaries land on frames

/// Colour target that is not an engine object, as a text label's colour would be.
struct Swatch {
    Color color = Color::white();
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};

/// Opacity target, as a canvas group.
struct Group {
    // There is no colour here, so Fade has to drive the opacity itself, whereas on a Swatch it
    // drives the alpha of the colour.
    float alpha = 1;
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

class TweenTest : public testsupport::EngineFixture {
  protected:
    Transform* NewTransform(const char* name = "t") { return GameObject::Create(name)->GetTransform(); }
    void Frames(int n) { Step(n, DT); }
};

TEST_F(TweenTest, MoveFollowsItsEaseAndLandsExactlyOnTheEnd) {
    Transform* t = NewTransform();
    // Starting away from zero shows that the end is absolute: 2 + 0.75 * (6 - 2) = 5, not 2 + 0.75
    // * 6.
    t->SetPosition({2, 0, 0});
    bool completed = false;
    Tween tween = Tweens::Move(t, {6, 4, 0}, 1.0f).OnComplete([&] { completed = true; });

    Frames(2);  // half way with the default out-quad ease: 0.75 of the way
    ExpectNear(t->Position(), {5, 3, 0});
    EXPECT_TRUE(tween.IsPlaying());
    Frames(2);
    // Exact comparison: the last frame has to write the end value itself, not an interpolation
    // that comes close.
    EXPECT_EQ(t->Position(), (Vector3{6, 4, 0}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
    // The handle still tells a finished tween from a killed one once the tween is no longer
    // active.
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, LocalAndAxisMovesWriteOnlyTheirOwnCoordinates) {
    Transform* parent = NewTransform("parent");
    parent->SetPosition({100, 0, 0});
    Transform* child = NewTransform("child");
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 2, 3});

    Tweens::LocalMove(child, {0, 0, 10}, 0.5f);
    Frames(2);
    ExpectNear(child->LocalPosition(), {0, 0, 10});
    ExpectNear(child->Position(), {100, 0, 10});

    // Both tweens run over the same frames, one in local and one in world space. If either wrote
    // back a whole stored position, it would undo the other's axis.
    Tweens::LocalMoveY(child, 7, 0.5f);
    Tweens::MoveX(child, 50, 0.5f);
    Frames(2);
    ExpectNear(child->Position(), {50, 7, 10});
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Transform* t = NewTransform();
    Tween tween = Tweens::LocalMoveX(t, 10, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);

    Frames(1);  // still waiting; someone else moves the object meanwhile
    EXPECT_EQ(t->LocalPosition().x, 0.0f);
    t->SetLocalPosition({6, 0, 0});
    // The two waiting frames use up the delay exactly, so the tween has played for 0 s and x is
    // still 6. Half a second later it is half way from 6 to 10, at 8.
    Frames(1);  // delay over: starts from 6
    EXPECT_NEAR(t->LocalPosition().x, 6.0f, 1e-5f);
    Frames(2);
    EXPECT_NEAR(t->LocalPosition().x, 8.0f, 1e-5f);
    Frames(2);
    EXPECT_EQ(t->LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, LoopTypesAndCounts) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> valuesPerHalfSecond;  // x after each 0.5 s of a 0..10 tween of 1 s
    };
    // The repeated last value checks that x holds after the end. Yoyo ends back at 0 after an even
    // number of loops and at 10 after an odd one. Incremental starts each loop where the last one
    // ended, so its second loop runs from 10 to 20.
    const Case cases[] = {
        {LoopType::Yoyo, 2, {5, 10, 5, 0, 0}},
        {LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}},
        {LoopType::Restart, 2, {5, 0, 5, 10, 10}},
        {LoopType::Incremental, 2, {5, 10, 15, 20, 20}},
    };
    for (const Case& c : cases) {
        // Packs both parameters into one number: the last digit is the loop count, the digits
        // before it the loop type.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // Clears out the previous case, so that only one tween runs at a time.
        Engine::Reset();
        Transform* t = NewTransform();
        int completions = 0;
        Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        for (size_t i = 0; i < c.valuesPerHalfSecond.size(); ++i) {
            Frames(2);
            // Restart shows its new loop's start on the frame it begins.
            EXPECT_NEAR(t->LocalPosition().x, c.valuesPerHalfSecond[i], 1e-4f)
                << "after " << (i + 1) * 0.5 << " s";
        }
        // Completion belongs to the tween as a whole and is not reported once per loop.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, InfiniteLoopsKeepGoingUntilKilled) {
    Transform* t = NewTransform();
    Tween tween = Tweens::LocalMoveX(t, 1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // Ten seconds, or twenty loops of half a second; a loop count of -1 must not run out.
    Frames(40);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    const float x = t->LocalPosition().x;
    Frames(3);
    EXPECT_EQ(t->LocalPosition().x, x);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTimeIsStopped) {
    Transform* scaled = NewTransform("scaled");
    Transform* unscaled = NewTransform("unscaled");
    Tweens::LocalMoveX(scaled, 1, 1.0f);
    bool done = false;
    // SetUpdate(true) makes the tween follow unscaled time, so four frames finish it although the
    // time scale is 0.
    Tweens::LocalMoveX(unscaled, 1, 1.0f).SetUpdate(true).OnComplete([&] { done = true; });
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_EQ(scaled->LocalPosition().x, 0.0f);
    EXPECT_EQ(unscaled->LocalPosition().x, 1.0f);
    EXPECT_TRUE(done);

    Time::SetTimeScale(2);
    // At double speed two frames of 0.25 s count as one second. The scaled tween finishes only if
    // the stopped frames added nothing to it.
    Frames(2);
    EXPECT_EQ(scaled->LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Swatch swatch;
    int completions = 0;
    Tweens::LocalMoveX(a, 10, 1.0f).OnComplete([&] { ++completions; });
    Tweens::Scale(a, 3.0f, 1.0f).OnComplete([&] { ++completions; });
    Tweens::LocalMoveX(b, 10, 1.0f);
    Tweens::Color(&swatch, Color::red(), 1.0f);
    // A tween built from a getter and a setter names no object, so SetTarget is what ties it to
    // the swatch for lookups by target.
    Tweens::Float([] { return 0.0f; }, [](float) {}, 1, 1.0f).SetTarget(&swatch);
    Frames(1);

    EXPECT_TRUE(Tweens::IsTweening(a));
    // Kill returns how many tweens it ended: the move and the scale on this object, not those on
    // the other targets.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    const Vector3 frozen = a->LocalPosition();
    // Six frames have now passed, 1.5 s, so the tweens left alone have finished by themselves.
    Frames(5);
    EXPECT_EQ(a->LocalPosition(), frozen);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(b->LocalPosition().x, 10.0f);

    // Through a base pointer the target is the same.
    Tweens::LocalMoveX(a, 10, 1.0f);
    EXPECT_EQ(Tweens::Kill(static_cast<Object*>(a)), 1);
    EXPECT_EQ(Tweens::Kill(&swatch), 0);  // both ended already
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndEvenBeforeTheDelay) {
    Transform* t = NewTransform();
    t->SetLocalScale({2, 2, 2});
    int completions = 0;
    // A relative end is added to the start on each axis: 2 + 5 = 7. With a delay of 3 s the tween
    // has not begun when it is killed, but completing it must still land there.
    Tween tween = Tweens::Scale(t, 5.0f, 1.0f).SetDelay(3).SetRelative().OnComplete([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(Tweens::Kill(t, true), 1);
    EXPECT_EQ(t->LocalScale(), (Vector3{7, 7, 7}));
    EXPECT_EQ(completions, 1);
    tween.Kill(true);  // already ended: nothing happens again
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensOfADestroyedObjectStopSilently) {
    GameObject* go = GameObject::Create("doomed");
    Transform* t = go->GetTransform();
    bool completed = false;
    int updates = 0;
    // The three tweens cover different states at the moment of death: a plain move and a punch
    // that are playing, and a rotation still waiting out its delay.
    Tween move =
        Tweens::Move(t, {5, 0, 0}, 1.0f).OnComplete([&] { completed = true; }).OnUpdate([&] { ++updates; });
    Tween punch = Tweens::PunchScale(t, {1, 1, 1}, 1.0f);
    Tween delayed = Tweens::LocalRotate(t, {0, 90, 0}, 1.0f).SetDelay(0.5f);
    Frames(1);
    EXPECT_EQ(updates, 1);

    Object::Destroy(go);  // deferred: the tweens still play this frame
    Frames(1);
    // Taken after the frame in which the object goes away, because the update of that frame is
    // still allowed.
    const int updatesBeforeGone = updates;
    Frames(5);  // reading or writing the freed transform would trip the address sanitizer
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(updates, updatesBeforeGone);
    // The dead tweens must be gone from the manager as well, not just report themselves inactive.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);

    move.Kill(true);  // handles outlive both the tween and its target
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheEndAndAfterReset) {
    // A default handle refers to no tween. Its setters must do nothing and still return a handle,
    // so that the chain goes on.
    Tween empty;
    empty.SetEase(Ease::OutBounce).SetLoops(2).Kill(true);
    EXPECT_FALSE(empty.IsActive());

    Transform* t = NewTransform();
    Tween tween = Tweens::LocalMoveX(t, 1, 10.0f);
    Frames(1);
    Engine::Reset();
    EXPECT_FALSE(tween.IsActive());
    // The handle is stale after the reset: configuring or completing it must neither crash nor
    // bring a tween back.
    tween.SetDelay(1).OnComplete([] {}).Kill(true);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, FastRotationTakesTheShortWayBeyond360TakesTheLongWay) {
    Transform* fast = NewTransform("fast");
    Transform* full = NewTransform("full");
    Tweens::Rotate(fast, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);  // -90 is shorter
    Tweens::LocalRotate(full, {0, 450, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // Half way, the short turn is at -45 degrees, read back as 315, and the long one at 450 / 2 =
    // 225. At the end 450 reads back as 450 - 360 = 90.
    Frames(2);
    EXPECT_NEAR(fast->EulerAngles().y, 315.0f, 0.05f);
    EXPECT_NEAR(full->LocalEulerAngles().y, 225.0f, 0.05f);
    Frames(2);
    EXPECT_NEAR(fast->EulerAngles().y, 270.0f, 0.05f);
    EXPECT_NEAR(full->LocalEulerAngles().y, 90.0f, 0.05f);
}

TEST_F(TweenTest, RotationInWorldSpaceAccountsForTheParent) {
    Transform* parent = NewTransform("parent");
    parent->SetLocalEulerAngles({0, 90, 0});
    Transform* child = NewTransform("child");
    child->SetParent(parent, false);
    Tweens::Rotate(child, {0, 180, 0}, 0.5f);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(child->Rotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.1f);
    // The parent already turns by 90 degrees, so a world rotation of 180 leaves 90 for the child's
    // own rotation.
    EXPECT_NEAR(Quaternion::Angle(child->LocalRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
}

TEST_F(TweenTest, ColourAndFadeTargets) {
    Swatch swatch;
    Group group;
    Tweens::Color(&swatch, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(&swatch, 0.0f, 1.0f).SetEase(Ease::Linear);  // the alpha only; the colour tween owns r, g, b
    Tweens::Fade(&group, 0.25f, 1.0f).SetEase(Ease::Linear);
    // At half time red has gone from 1 to 0.5, blue stays at 1 because both ends are 1, and the
    // group is at 1 - 0.75 / 2 = 0.625.
    Frames(2);
    EXPECT_NEAR(swatch.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(swatch.color.b, 1.0f, 1e-5f);
    EXPECT_NEAR(swatch.color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(group.alpha, 0.625f, 1e-5f);
    Frames(2);
    EXPECT_EQ(swatch.color, Color(0, 0, 1, 0));
    EXPECT_EQ(group.alpha, 0.25f);
}

TEST_F(TweenTest, PunchesSwingAndSettleBackOnTheStartValue) {
    struct Case {
        const char* name;
        float elasticity;
    };
    for (Case c : {Case{"elastic", 1.0f}, Case{"stiff", 0.0f}}) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Transform* t = NewTransform();
        t->SetLocalPosition({1, 1, 1});
        t->SetLocalScale({1, 1, 1});
        // The three punches run together on one transform; each swings a different property, so
        // they do not disturb one another.
        Tweens::PunchPosition(t, {0, 2, 0}, 1.0f, 3, c.elasticity);
        Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f, 3, c.elasticity);
        Tweens::PunchRotation(t, {0, 0, 30}, 1.0f, 3, c.elasticity);
        // Both start at the resting height of 1. The punch adds up to 2, so the peak should come
        // near 3. With elasticity 1 the swing also passes below the start, and with 0 it stays on
        // the punched side.
        float highest = 1, lowest = 1;
        for (int i = 0; i < 100; ++i) {
            Step(1, 0.01f);
            highest = std::max(highest, t->LocalPosition().y);
            lowest = std::min(lowest, t->LocalPosition().y);
        }
        // A hundred additions of 0.01f can fall just short of 1, so one more step makes sure the
        // punches have ended.
        Step(1, 0.01f);
        EXPECT_GT(highest, 2.5f);
        if (c.elasticity == 0)
            EXPECT_GE(lowest, 1.0f);
        else
            EXPECT_LT(lowest, 0.5f);
        EXPECT_EQ(t->LocalPosition(), (Vector3{1, 1, 1}));
        EXPECT_EQ(t->LocalScale(), (Vector3{1, 1, 1}));
        EXPECT_NEAR(Quaternion::Angle(t->LocalRotation(), Quaternion::identity()), 0.0f, 0.01f);
    }
}

TEST_F(TweenTest, BlendableMovesAddUp) {
    // Without a parent, local and world moves act along the same axes and their offsets can simply
    // be summed.
    Transform* t = NewTransform();
    t->SetPosition({1, 1, 0});
    Tweens::BlendableMoveBy(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::BlendableMoveBy(t, {0, 2, 0}, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tweens::BlendableLocalMoveBy(t, {4, 0, 0}, 0.5f);
    // After 0.5 s the linear move has added 5 of its 10, the local move all of its 4, and the
    // first yoyo loop its 2 in y. Half a second later the yoyo is back at 0 and x is 1 + 10 + 4 =
    // 15.
    Frames(2);
    ExpectNear(t->Position(), {1 + 5 + 4, 3, 0});
    t->SetPosition(t->Position() + Vector3{0, 0, 7});  // other movers are kept too
    Frames(2);
    ExpectNear(t->Position(), {15, 1, 7});
}

TEST_F(TweenTest, CustomFloatsFromAGetterOrFromTo) {
    float value = 3;
    std::vector<float> seen;
    // Relative to the value the getter returns, 3, so the end is 3 + 2 = 5.
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 2, 1.0f)
        .SetRelative()
        .SetEase(Ease::Linear);
    Tweens::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(value, 5.0f);
    // One call for each frame played: none with the start value 10, and none after the end
    // although two more frames pass.
    EXPECT_EQ(seen, (std::vector<float>{15, 20}));
}

TEST_F(TweenTest, TweenStartedFromACallbackRunsFromTheNextFrame) {
    Transform* t = NewTransform();
    std::vector<std::string> log;
    Tweens::LocalMoveX(t, 1, 0.5f).OnUpdate([&] { log.push_back("update"); }).OnComplete([&] {
        log.push_back("complete");
        Tweens::LocalMoveX(t, 0, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("second"); });
    });
    Frames(2);
    // The last frame still reports an update, and does so before the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "complete"}));
    // The new tween must not advance in the frame that created it, otherwise x would already be on
    // its way back to 0.
    EXPECT_EQ(t->LocalPosition().x, 1.0f);
    Frames(1);
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-5f);
    Frames(1);
    EXPECT_EQ(log.back(), "second");
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    Transform* t = NewTransform();
    Tween tween = Tweens::LocalMoveX(t, 1, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Frames(4);
    EXPECT_NEAR(t->LocalPosition().x, 0.25f, 1e-6f);
    tween.Play();
    // Paused frames do not count: one frame before the pause and three after it make up the full
    // second.
    Frames(3);
    EXPECT_EQ(t->LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstFrame) {
    Transform* t = NewTransform();
    bool done = false;
    // There is no duration to divide by here, so progress cannot come from elapsed time over
    // duration; one frame must write the end value and report completion.
    Tweens::Scale(t, 0.0f, 0.0f).OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_EQ(t->LocalScale(), Vector3::zero());
    EXPECT_TRUE(done);
}

}  // namespace
