/*
 * Steps the engine in small frames and reads a transform's local scale to check the bounce and
 * appear tweens. Each test starts a tween, lets PlayOut run it past its end while noting the
 * largest x scale seen, then compares that peak and the final scale with the expected numbers. The
 * transform is shared through the fixture and made again in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"
#include "engine/core/tween/Tweens.h"
#include "framework/extensions/TweenExtensions.h"
#include "support/EngineFixture.h"

using engine::Vector3;
using Utils::TweenExtensions;

namespace {

// A 0.4 s bounce is 8 such frames, 4 up and 4 back, so the turning point falls on a frame.
constexpr float DT = 0.05f;

void ExpectUniform(Vector3 scale, float expected) {
    EXPECT_NEAR(scale.x, expected, 1e-4f);
    EXPECT_NEAR(scale.y, expected, 1e-4f);
    EXPECT_NEAR(scale.z, expected, 1e-4f);
}

class TweenExtensionsTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        transform = engine::GameObject::Create("bouncer")->GetTransform();
    }
    /// Steps a bounce of `duration` to its end, returning the largest uniform scale seen.
    float PlayOut(float duration, float dt = DT) {
        // The scale before the first step counts too, so a bounce that does not move returns its
        // starting scale.
        float peak = transform->LocalScale().x;
        // Three extra frames keep float rounding from leaving the bounce just short of its end.
        for (float t = 0; t < duration + 3 * dt; t += dt) {
            Step(1, dt);
            peak = std::max(peak, transform->LocalScale().x);
        }
        return peak;
    }
    engine::Transform* transform = nullptr;
};

TEST_F(TweenExtensionsTest, BounceGrowsByTheFactorAndReturnsToTheScaleAtTheCall) {
    // Starting at 2 tells a factor from an absolute target: the peak must be 2 * 1.5 = 3.
    transform->SetLocalScale(Vector3::one() * 2);
    engine::Tween first = TweenExtensions::BounceTween(transform, 0.4f, 1.5f, false);
    Step(4, DT);  // half the duration
    ExpectUniform(transform->LocalScale(), 3);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(engine::Tweens::IsTweening(transform));  // the way back runs on its own tween
    PlayOut(0.2f);
    ExpectUniform(transform->LocalScale(), 2);
    EXPECT_FALSE(engine::Tweens::IsTweening(transform));
}

TEST_F(TweenExtensionsTest, OverlappingFactorBouncesEndAtTheScaleTheSecondRead) {
    TweenExtensions::BounceTween(transform, 0.4f, 2.0f, false);
    Step(2, DT);
    // Two of the four growing frames have run, so this lies between 1 and 2, and the second bounce
    // takes it as its base.
    const float enlarged = transform->LocalScale().x;
    ASSERT_GT(enlarged, 1.1f);
    TweenExtensions::BounceTween(transform, 0.4f, 2.0f, false);
    PlayOut(0.4f);
    ExpectUniform(transform->LocalScale(), enlarged);
}

TEST_F(TweenExtensionsTest, FromToBounceStopsRunningTweensFirst) {
    TweenExtensions::BounceTween(transform, 0.4f, 2.0f, false);
    // A move tween on the same transform must be stopped as well, so x stays at the value read
    // below.
    engine::Tweens::LocalMoveX(transform, 5, 10.0f);
    Step(2, DT);
    const float x = transform->LocalPosition().x;
    TweenExtensions::BounceTween(transform, 0.4f, Vector3::one() * 1.5f, Vector3::one(), false);
    const float peak = PlayOut(0.4f);
    EXPECT_NEAR(peak, 1.5f, 1e-4f);
    ExpectUniform(transform->LocalScale(), 1);
    EXPECT_EQ(transform->LocalPosition().x, x);
}

TEST_F(TweenExtensionsTest, AppearStartsFromNothingAndSettlesOnTheDefaultScale) {
    transform->SetLocalScale(Vector3::one() * 4);
    TweenExtensions::BounceAppearTween(transform, 0.4f, 0.8f, 1.25f, false);
    ExpectUniform(transform->LocalScale(), 0);
    const float peak = PlayOut(0.4f);
    // The peak is 0.8 * 1.25 = 1; the earlier scale of 4 plays no part.
    EXPECT_NEAR(peak, 1.0f, 1e-4f);
    ExpectUniform(transform->LocalScale(), 0.8f);
}

TEST_F(TweenExtensionsTest, IndependentBouncesRunWhileTimeIsStopped) {
    struct Case {
        bool independent;
        float expectedPeak;
    };
    for (Case c : {Case{true, 2.0f}, Case{false, 1.0f}}) {
        SCOPED_TRACE(c.independent);
        // Running the set-up again gives the second case a new transform, without the tween of the
        // first.
        SetUp();
        engine::Time::SetTimeScale(0);
        TweenExtensions::BounceTween(transform, 0.2f, 2.0f, c.independent);
        EXPECT_NEAR(PlayOut(0.2f), c.expectedPeak, 1e-4f);
        ExpectUniform(transform->LocalScale(), 1);
        // The dependent bounce is still waiting for time to move, while the independent one has
        // ended.
        EXPECT_EQ(engine::Tweens::IsTweening(transform), !c.independent);
    }
}

}  // namespace
