#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

class ContactTrackingTest : public physicstest::PhysicsFixture {
  protected:
    // A body on `name` made of two boxes, "Left" and "Right", one unit either side of its origin.
    GameObject* Pair(const char* name, Vector3 position, bool kinematic) {
        auto* root = GameObject::Create(name);
        root->GetTransform()->SetPosition(position);
        for (float side : {-1.0f, 1.0f}) {
            auto* child =
                Box(side < 0 ? "Left" : "Right", position + Vector3(side, 0, 0), {0.5f, 0.5f, 0.5f});
            child->GetTransform()->SetParent(root->GetTransform());
        }
        Body(root, kinematic);
        return root;
    }
};

// Each box of a two-box body is its own collider for triggers: the leading one comes and goes first.
TEST_F(ContactTrackingTest, ChildrenOfOneBodyEnterAndLeaveATriggerByName) {
    auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    auto* pair = Pair("Pair", {-4, 0, 0}, true);
    Record(zone);
    for (int i = 0; i < 80; ++i) {
        pair->GetTransform()->Translate({0.1f, 0, 0});
        StepPhysics();
    }
    ASSERT_GT(pair->GetTransform()->Position().x, 3.5f);
    EXPECT_THAT(*log,
                ElementsAre("Zone: enter Right", "Zone: exit Right", "Zone: enter Left", "Zone: exit Left"));
}

TEST_F(ContactTrackingTest, ChildrenOfOneBodyLandWithTheirOwnCollisions) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* pair = Pair("Pair", {0, 2, 0}, false);
    physicstest::Recorder* left = Record(pair->GetTransform()->GetChild(0)->GetGameObject());
    physicstest::Recorder* right = Record(pair->GetTransform()->GetChild(1)->GetGameObject());
    StepPhysics(100);
    EXPECT_THAT(*log, UnorderedElementsAre("Left: collision Floor", "Right: collision Floor"));
    for (auto* rec : {left, right}) {
        EXPECT_GT(rec->lastCollision.relativeVelocity.y, 3.0f);
        EXPECT_NEAR(rec->lastCollision.point.y, 0.0f, 0.1f);
    }
}

// A body asleep on the floor keeps its contact: no exit and no second collision when it is woken,
// while a trigger moved onto it and a box dropped onto it still report.
TEST_F(ContactTrackingTest, SleepingBodyKeepsItsContactAndStillReports) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* zone = Box("Zone", {5, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, true);
    auto* lower = Box("Lower", {0, 1, 0});
    Rigidbody* body = Body(lower, false);
    Record(lower);
    for (int i = 0; i < 400 && !body->IsSleeping(); ++i) StepPhysics();
    ASSERT_TRUE(body->IsSleeping());
    zone->GetTransform()->SetPosition({0, 0.5f, 0});
    StepPhysics();
    auto* upper = Box("Upper", {0, 1.6f, 0});
    Body(upper, false);
    StepPhysics(60);
    EXPECT_THAT(*log, ElementsAre("Lower: collision Floor", "Lower: enter Zone", "Lower: collision Upper"));
    EXPECT_NEAR(upper->GetTransform()->Position().y, 1.5f, 0.05f);
}

// Standalone colliders leave their tracking list in any order; the ones left keep following their
// transforms.
TEST_F(ContactTrackingTest, MovedStaticCollidersAreSeenAfterOthersLeave) {
    auto* a = Box("A", {5, 0, 0});
    auto* b = Box("B", {5, 5, 0});
    auto* c = Box("C", {5, 10, 0});
    StepPhysics();
    RaycastHit hit;
    auto nearestAhead = [&hit] {
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.collider->GetGameObject()->Name() : "";
    };
    a->SetActive(false);
    c->GetTransform()->SetPosition({0, 0, 3});
    StepPhysics();
    EXPECT_EQ(nearestAhead(), "C");
    c->SetActive(false);
    b->GetTransform()->SetPosition({0, 0, 4});
    StepPhysics();
    EXPECT_EQ(nearestAhead(), "B");
    a->SetActive(true);
    a->GetTransform()->SetPosition({0, 0, 2});
    EXPECT_EQ(nearestAhead(), "A");
}

}  // namespace
