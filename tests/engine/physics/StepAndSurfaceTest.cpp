#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

using StepTest = physicstest::PhysicsFixture;
using SurfaceTest = physicstest::PhysicsFixture;

constexpr float SIXTIETH = 1.0f / 60.0f;

// A game that steps at 1/60 s gets one step a 1/60 s frame, and drag keeps its loss per step to
// drag × step even for a body built under the old step; bad lengths are refused and a reset
// brings 0.02 s back.
TEST_F(StepTest, FixedStepIsSettableAndDragFollowsIt) {
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    auto* crate = Box("Crate", {0, 5, 0});
    auto* rb = Body(crate, false, false);
    rb->SetDrag(5);
    StepPhysics();  // built and damped for 0.02 s

    Time::SetFixedDeltaTime(SIXTIETH);
    for (float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        Time::SetFixedDeltaTime(bad);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), SIXTIETH);
    rb->SetVelocity({10, 0, 0});
    Step(1, SIXTIETH);
    EXPECT_NEAR(rb->Velocity().x, 10 * (1 - 5 * SIXTIETH), 1e-3f);

    rb->SetUseGravity(true);
    rb->SetDrag(0);
    rb->SetVelocity({0, 0, 0});
    Step(1, SIXTIETH);
    EXPECT_NEAR(rb->Velocity().y, -9.81f * SIXTIETH, 1e-3f);

    Engine::Reset();
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

// Restitution on both surfaces bounces a dropped ball back up, the default does not; friction
// taken off both surfaces lets a pushed crate slide on. A change reaches a live body at once.
TEST_F(SurfaceTest, MaterialSetsBounceAndSlide) {
    auto* floor = Box("Floor", {0, -0.5f, 0}, {100, 1, 8});
    Box("Rough", {0, -0.5f, 10}, {100, 1, 8});
    auto* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({0, 3, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* ballBody = Body(ball, false);
    auto* plain = GameObject::Create("Plain");
    plain->GetTransform()->SetPosition({10, 3, 0});
    plain->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Body(plain, false);
    auto* slider = Box("Slider", {-20, 0.5f, 0});
    auto* sliderBody = Body(slider, false);
    auto* rubbing = Box("Rubbing", {-20, 0.5f, 10});
    auto* rubbingBody = Body(rubbing, false);
    StepPhysics();
    const size_t built = PhysicsWorld::BuiltCount();

    floor->GetComponent<Collider>()->SetMaterial({0, 1});
    ball->GetComponent<Collider>()->SetMaterial({0.5f, 1});
    slider->GetComponent<Collider>()->SetMaterial({0, 0});
    EXPECT_EQ(PhysicsWorld::BuiltCount(), built);
    EXPECT_EQ(floor->GetComponent<Collider>()->Material(), (PhysicsMaterial{0, 1}));
    sliderBody->SetVelocity({5, 0, 0});
    rubbingBody->SetVelocity({5, 0, 0});

    float highest = 0;
    for (int i = 0; i < 60; ++i) {  // lands after about 0.6 s
        StepPhysics();
        if (i > 40) highest = std::max(highest, ballBody->Position().y);
    }
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(plain->GetTransform()->Position().y, 0.6f);
    EXPECT_GT(slider->GetTransform()->Position().x, -20 + 5 * 1.2f * 0.95f);
    EXPECT_LT(rubbing->GetTransform()->Position().x, -20 + 5 * 1.2f * 0.85f);
}

// Out-of-range values are kept in range; a set margin builds a new shape, and a box keeps its
// outer size whatever its margin.
TEST_F(SurfaceTest, MaterialRangesAndMargin) {
    auto* box = Box("Box", {0, 3, 0})->GetComponent<Collider>();
    box->SetMaterial({-1, 3});
    EXPECT_EQ(box->Material(), (PhysicsMaterial{0, 1}));
    box->SetMaterial({std::numeric_limits<float>::quiet_NaN(), 0.5f});
    EXPECT_EQ(box->Material(), (PhysicsMaterial{0, 0.5f}));
    EXPECT_LT(box->Margin(), 0);

    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Body(box->GetGameObject(), false);
    StepPhysics();
    const size_t built = PhysicsWorld::BuiltCount();
    box->SetMargin(0.2f);
    EXPECT_FLOAT_EQ(box->Margin(), 0.2f);
    StepPhysics(150);
    EXPECT_GT(PhysicsWorld::BuiltCount(), built);
    EXPECT_NEAR(box->GetTransform()->Position().y, 0.5f, 0.03f);
    box->SetMargin(-5);
    EXPECT_LT(box->Margin(), 0);
}

}  // namespace
