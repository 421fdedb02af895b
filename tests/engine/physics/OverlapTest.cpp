/*
 * Places boxes at known distances from the origin and checks which of them a sphere query returns.
 * The colliders found are turned into object names and matched without regard to order, but with
 * their count, so a collider reported twice fails. Most queries run with no physics step before
 * them, or after changes made since the last one, so they must see the scene as it is now.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace engine;
using ::testing::UnorderedElementsAre;

namespace {

class OverlapTest : public physicstest::PhysicsFixture {
  protected:
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->GetGameObject()->Name());
        return out;
    }
};

// Boxes are 1 wide; the sphere at the origin with radius 1 reaches x = 1.
TEST_F(OverlapTest, FindsStaticsTriggersAndBodyChildrenOnceEach) {
    // This box spans x = 0.9 to 1.9 and is just reached, while Beyond starts at z = 1.1 and is
    // just missed.
    Box("Static", {1.4f, 0, 0});
    Box("Zone", {0, -1.4f, 0}, {1, 1, 1}, true);
    Box("Beyond", {0, 0, 1.6f});
    auto* body = GameObject::Create("Body");
    body->GetTransform()->SetPosition({-1.2f, 0, 0});
    Body(body, false, false);
    Box("Near", {-1.2f, 0, 0})->GetTransform()->SetParent(body->GetTransform());
    // Shares a body with Near but ends at x = -3.5: colliders are tested one by one, so a hit on
    // one child does not bring in its sibling.
    Box("FarChild", {-4, 0, 0})->GetTransform()->SetParent(body->GetTransform());
    auto* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({0, 1.8f, 0});
    ball->AddComponent<SphereCollider>();
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 1)), UnorderedElementsAre("Static", "Zone", "Near"));
    // A large sphere touches each collider at many points: still once each.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 10)),
                UnorderedElementsAre("Static", "Zone", "Beyond", "Near", "FarChild", "Ball"));
}

TEST_F(OverlapTest, FollowsTheLayerMaskAndRejectsBadRadii) {
    Layers::SetName(9, "Pickups");
    Box("Wall", {0.5f, 0, 0});
    Box("Coin", {-0.5f, 0, 0})->SetLayer(9);
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f, LayerMask::GetMask("Pickups"))),
                UnorderedElementsAre("Coin"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f)), UnorderedElementsAre("Wall", "Coin"));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty());
    // NaN compares false with everything, so a plain test for a negative radius would let it
    // through.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, std::numeric_limits<float>::quiet_NaN()).empty());
}

TEST_F(OverlapTest, SeesWhatMovedThisFrameAndNotWhatLeft) {
    auto* wall = Box("Wall", {5, 0, 0});
    auto* mover = Box("Mover", {0, 5, 0});
    Body(mover, true);
    auto* gone = Box("Gone", {0, 0, 0});
    // The step settles the old positions in the world; the changes below are then queried without
    // another one. The moved boxes now begin 0.3 from the origin, within the radius of 0.5.
    StepPhysics();
    wall->GetTransform()->SetPosition({0, 0, 0.8f});
    mover->GetTransform()->SetPosition({0, 0, -0.8f});
    gone->SetActive(false);
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f)), UnorderedElementsAre("Wall", "Mover"));
}

TEST_F(OverlapTest, EmptyWorldFindsNothing) {
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 100).empty());
}

}  // namespace
