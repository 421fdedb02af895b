/*
 * Steps an Animator through small state machines and checks the current state, clip progress,
 * animated values and end reports. A trigger, a bool or the end of a state moves the machine on
 * when the engine is stepped, whereas Play picks a state directly. The fixture supplies one object
 * with a Fader and an Animator without states, so each test adds the states it needs before
 * stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/anim/Animator.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A quarter second is exact in binary and divides the clip lengths evenly: two steps fill a 0.5 s
// clip.
constexpr float DT = 0.25f;

/// An opacity component, as a canvas group.
struct Fader : Component {
    float alpha = 1;
    void SetAlpha(float a) { alpha = a; }
};

class AnimatorTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("screen");
        fader = object->AddComponent<Fader>();
        animator = object->AddComponent<Animator>();
    }
    /// A screen's machine: idle, then "show" grows the object in 0.5 s and "hide" fades it in 0.5 s.
    void AddScreenStates() {
        // The machine starts in the first state added.
        animator->AddState("idle", 0);
        animator->AddState("show", 0.5f, Animator::ScaleClip(Vector3::zero(), Vector3::one())).OnEnd =
            [this] { log.push_back("show ended"); };
        animator->AddState("hide", 0.5f, Animator::AlphaClip<Fader>(1, 0));
        // An empty source name lets the transition start from any state: "show" is taken from
        // "idle", "hide" from "show".
        animator->AddTransition("", "show", "show");
        animator->AddTransition("", "hide", "hide");
        animator->OnClipEnd.Subscribe([this](std::string name) { log.push_back("clip " + name); });
    }

    GameObject* object = nullptr;
    Fader* fader = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, ShowAndHideClipsPlayAndReportTheirEndOnce) {
    AddScreenStates();
    Step(1, DT);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_EQ(log, (std::vector<std::string>{"clip idle"}));  // a state without length ends at once
    log.clear();

    animator->SetTrigger("show");
    // The trigger is used up and the new state gets this step's time as well: 0.25 of 0.5 s, hence
    // half the scale.
    Step(1, DT);
    EXPECT_TRUE(animator->IsInState("show"));
    EXPECT_FALSE(animator->IsTriggerSet("show"));
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-6f);
    EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(log.empty());

    // The first step finishes the clip, the other two have nothing more to report. The state's own
    // OnEnd comes before the OnClipEnd subscribers.
    Step(3, DT);
    EXPECT_GE(animator->NormalizedTime(), 1.0f);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3::one());
    EXPECT_EQ(log, (std::vector<std::string>{"show ended", "clip show"}));

    animator->SetTrigger("hide");
    Step(2, DT);
    EXPECT_TRUE(animator->IsInState("hide"));
    EXPECT_EQ(fader->alpha, 0.0f);
    EXPECT_EQ(log.back(), "clip hide");
}

TEST_F(AnimatorTest, TriggersWaitForAStateThatUsesThemAndBoolsHoldTransitions) {
    animator->AddState("closed", 1);
    animator->AddState("open", 1);
    animator->AddState("selected", 1);
    animator->AddTransition("closed", "open", "open");
    animator->AddBoolTransition("open", "selected", "selected", true);
    animator->AddBoolTransition("selected", "open", "selected", false);

    animator->SetBool("selected", true);
    Step(1, DT);
    EXPECT_EQ(animator->CurrentStateName(), "closed");  // the bool only leaves "open"

    animator->SetTrigger("open");
    // One step takes one transition: "selected" is already true, but "open" is left only in the
    // next step.
    Step(1, DT);
    EXPECT_EQ(animator->CurrentStateName(), "open");
    Step(1, DT);
    EXPECT_EQ(animator->CurrentStateName(), "selected");
    Step(3, DT);
    EXPECT_EQ(animator->CurrentStateName(), "selected");  // a held bool does not restart the state

    animator->SetBool("selected", false);
    Step(1, DT);
    EXPECT_EQ(animator->CurrentStateName(), "open");

    animator->SetTrigger("open");  // nothing leaves "open" on it: it stays set
    Step(2, DT);
    EXPECT_TRUE(animator->IsTriggerSet("open"));
    animator->ResetTrigger("open");
    EXPECT_FALSE(animator->IsTriggerSet("open"));
}

TEST_F(AnimatorTest, UpdateModeDecidesWhetherAStoppedClockStopsTheClip) {
    struct Case {
        Animator::UpdateMode mode;
        float expectedTime;
    };
    for (Case c :
         {Case{Animator::UpdateMode::Normal, 0.0f}, Case{Animator::UpdateMode::UnscaledTime, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new object and animator for each mode, so the first clip's time cannot carry over to
        // the second.
        SetUp();
        AddScreenStates();
        animator->Mode = c.mode;
        animator->Play("show");
        // A scale of 0 stops scaled time alone: Normal stays at 0, while UnscaledTime gets 2 *
        // 0.25 s of 0.5 s, that is 1.
        Time::SetTimeScale(0);
        Step(2, DT);
        EXPECT_NEAR(animator->NormalizedTime(), c.expectedTime, 1e-6f);
    }
}

TEST_F(AnimatorTest, EndTransitionsAndLoopingStates) {
    int loopEnds = 0;
    animator->AddState("intro", 0.5f);
    animator->AddState("loop", 0.5f, nullptr, true).OnEnd = [&] { ++loopEnds; };
    animator->AddEndTransition("intro", "loop");
    // "intro" is full after two steps but still current; the end transition is taken in the third.
    Step(2, DT);
    EXPECT_EQ(animator->CurrentStateName(), "intro");
    Step(1, DT);
    EXPECT_EQ(animator->CurrentStateName(), "loop");
    // The step that entered "loop" already gave it 0.25 s; five more make 1.5 s, three whole
    // rounds.
    Step(5, DT);  // 1.5 s of a 0.5 s loop
    EXPECT_EQ(loopEnds, 3);
    EXPECT_EQ(animator->CurrentStateName(), "loop");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsTime) {
    AddScreenStates();
    animator->Play("show");
    Step(1, DT);
    animator->SetEnabled(false);
    // Enabled, these four steps would run past the end; instead the clip goes on from 0.5
    // afterwards.
    Step(4, DT);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-6f);
    animator->SetEnabled(true);
    Step(1, DT);
    EXPECT_NEAR(animator->NormalizedTime(), 1.0f, 1e-6f);
}

TEST_F(AnimatorTest, ClipEndMayDestroyTheObjectAndUnknownStatesAreReported) {
    AddScreenStates();
    // An unknown name is reported as a problem and enters no state; no step has run yet, so the
    // current name is still empty.
    animator->Play("nowhere");
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(animator->CurrentStateName(), "");

    Animator* other = GameObject::Create("other")->AddComponent<Animator>();
    other->AddState("show", 0.25f);
    // The callback frees the animator that is calling it, so the animator must not touch its own
    // members afterwards. "vanish" lasts one step; from then on object, fader and animator dangle,
    // and the test reads only the other animator.
    animator->AddState("vanish", 0.25f).OnEnd = [this] { Object::DestroyImmediate(object); };
    animator->Play("vanish");
    Step(2, DT);  // the second animator keeps running after the first one is freed mid-frame
    EXPECT_EQ(Engine::ObjectCount(), 1u);
    EXPECT_GE(other->NormalizedTime(), 1.0f);
}

}  // namespace
