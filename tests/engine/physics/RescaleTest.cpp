#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class RescaleTest : public physicstest::PhysicsFixture {
  protected:
    /// Distance from 10 units above `x` straight down to the first collider.
    static float TopAt(float x) {
        RaycastHit hit;
        if (!Physics::Raycast({x, 10, 0}, {0, -1, 0}, hit)) return -1;
        return 10 - hit.distance;
    }
};

// Scaling a body's object grows its box in place: it keeps its velocity and its contact (no second
// collision), comes to rest on its new size, and only a new shape is made.
TEST_F(RescaleTest, ScaledBodyKeepsItsMotionAndContactAndRestsOnItsNewSize) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    auto* crate = Box("Crate", {0, 0.5f, 0});
    auto* rb = Body(crate, false);
    Record(crate);
    StepPhysics(30);
    ASSERT_THAT(*log, ElementsAre("Crate: collision Floor"));
    rb->SetVelocity({1, 0, 0});
    const size_t built = PhysicsWorld::BuiltCount();

    crate->GetTransform()->SetLocalScale({2, 2, 2});
    StepPhysics();
    EXPECT_EQ(PhysicsWorld::BuiltCount(), built + 1);
    EXPECT_NEAR(rb->Velocity().x, 1, 0.2f);
    StepPhysics(100);
    EXPECT_NEAR(crate->GetTransform()->Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(TopAt(crate->GetTransform()->Position().x), 2.0f, 0.05f);
    EXPECT_THAT(*log, ElementsAre("Crate: collision Floor"));
}

// Static boxes and the children of a compound body follow their scale too: the static one in place,
// the compound child (scaled with its body) through a rebuilt body.
TEST_F(RescaleTest, StaticAndCompoundCollidersFollowTheirScale) {
    auto* wall = Box("Wall", {0, 0, 0});
    auto* root = GameObject::Create("Body");
    root->GetTransform()->SetPosition({5, 0, 0});
    Body(root, true);
    auto* child = Box("Child", {5, 0, 0});
    child->GetTransform()->SetParent(root->GetTransform());
    child->GetComponent<BoxCollider>()->SetCenter({0, 0.5f, 0});
    StepPhysics();
    ASSERT_NEAR(TopAt(0), 0.5f, 1e-3f);
    ASSERT_NEAR(TopAt(5), 1.0f, 1e-3f);

    wall->GetTransform()->SetLocalScale({1, 3, 1});
    root->GetTransform()->SetLocalScale({1, 2, 1});
    StepPhysics();
    EXPECT_NEAR(TopAt(0), 1.5f, 1e-3f);
    EXPECT_NEAR(TopAt(5), 2.0f, 1e-3f);
}

// A pooled piece comes back at another size than it left with (it shrank away): it lands on its
// new size.
TEST_F(RescaleTest, ParkedBodyComesBackAtItsNewScale) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    auto* piece = Box("Piece", {0, 3, 0});
    Body(piece, false);
    StepPhysics();
    piece->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    StepPhysics();
    piece->SetActive(false);
    piece->GetTransform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    piece->GetTransform()->SetPosition({2, 1, 0});
    piece->SetActive(true);
    StepPhysics(150);
    EXPECT_NEAR(piece->GetTransform()->Position().y, 0.2f, 0.03f);
    EXPECT_NEAR(TopAt(piece->GetTransform()->Position().x), 0.4f, 0.03f);
}

// Colliders and bodies leaving before their first step, amid a burst of others, leave the rest of
// the queue whole; a body's trigger child outlives the body as a static trigger.
TEST_F(RescaleTest, LeavingBeforeTheFirstStepKeepsTheRestOfTheBurst) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 6; ++i) {
        crates.push_back(Box("Crate" + std::to_string(i), {i * 2.0f, 2, 0}));
        Body(crates.back(), false);
    }
    Object::DestroyImmediate(crates[1]);
    crates[3]->GetComponent<BoxCollider>()->SetEnabled(false);
    Object::DestroyImmediate(crates[4]->GetComponent<Rigidbody>());
    auto* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({0, 5, 5});
    auto* holderBody = Body(holder, false, false);
    auto* zone = Box("Zone", {0, 5, 5}, {1, 1, 1}, true);
    zone->GetTransform()->SetParent(holder->GetTransform());
    StepPhysics();
    ASSERT_EQ(zone->GetComponent<BoxCollider>()->AttachedRigidbody(), holderBody);
    Object::DestroyImmediate(holderBody);
    StepPhysics(100);

    for (int i : {0, 2, 5}) EXPECT_NEAR(crates[size_t(i)]->GetTransform()->Position().y, 0.5f, 0.05f) << i;
    EXPECT_LT(crates[3]->GetTransform()->Position().y, -2.0f);       // a body with no solid falls through
    EXPECT_NEAR(crates[4]->GetTransform()->Position().y, 2, 1e-4f);  // now a static box
    EXPECT_EQ(zone->GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    EXPECT_THAT(Physics::OverlapSphere({0, 5, 5}, 0.1f), ElementsAre(zone->GetComponent<BoxCollider>()));
}

}  // namespace
