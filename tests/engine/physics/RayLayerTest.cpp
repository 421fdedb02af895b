/*
 * Checks that ray queries go by their own layer mask and not by the collision settings between
 * layers, for a solid collider and for a trigger.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

class RayLayerTest : public physicstest::PhysicsFixture {};

// A probe layer that collides with nothing at all is still found by rays that ask for it.
TEST_F(RayLayerTest, RaysHitALayerThatCollidesWithNothing) {
    constexpr int PROBE = 13;
    // The loop also covers PROBE itself, so two probe objects ignore each other as well.
    for (int other = 0; other < Layers::COUNT; ++other) Physics::IgnoreLayerCollision(PROBE, other, true);
    auto* solid = GameObject::Create("Solid");
    solid->SetLayer(PROBE);
    solid->AddComponent<BoxCollider>();
    auto* trigger = GameObject::Create("Trigger");
    trigger->GetTransform()->SetPosition({0, 0, 3});
    trigger->SetLayer(PROBE);
    trigger->AddComponent<BoxCollider>()->SetIsTrigger(true);

    // Cast before any step has run; it passes through z = 0, so the trigger at z = 3 is not
    // counted.
    auto hits = Physics::RaycastAll({0, 5, 0}, Vector3::down(), 10, 1 << PROBE);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->GetGameObject(), solid);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 5, 3}, Vector3::down(), hit, 10, 1 << PROBE));
    EXPECT_FALSE(Physics::Raycast({0, 5, 3}, Vector3::down(), hit, 10, 1 << 0)) << "the mask still filters";
}

}  // namespace
