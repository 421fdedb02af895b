/*
 * Tests what rays find in the physics scene and which object gets the mouse messages. The ray
 * tests place boxes along an axis, so each expected distance follows from a box's centre minus
 * half its size, and compare names in hit order. The pointer tests add a camera, feed raw pointer
 * input and step a frame after each event, then read the recorders' shared log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class QueryTest : public physicstest::PhysicsFixture {};

// Keeps the order and any repeats of the hits, so ElementsAre on the result also checks sorting
// and duplicates.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.collider->GetGameObject()->Name());
    return out;
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::LayerToName(5), "UI");
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    Layers::SetName(10, "Drop");
    // An unknown name adds no bit: the result is 1 + 1024 = 1025, though NameToLayer gives -1 for
    // "Nowhere".
    EXPECT_EQ(LayerMask::GetMask("Default", "Drop", "Nowhere"), (1 << 0) | (1 << 10));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Drop")).Contains(10));
    EXPECT_EQ(Layers::LayerToName(40), "");
}

// Built far to near, with a two-collider body in the middle: each collider once, nearest first.
TEST_F(QueryTest, RaycastAllIsSortedAndOncePerCollider) {
    Box("Far", {9, 0, 0});
    auto* body = GameObject::Create("Body");
    body->GetTransform()->SetPosition({5, 0, 0});
    Body(body, true);
    // Placed in world space before being parented, and it must stay there: its near face is at 4.5
    // - 0.25 = 4.25, the distance checked below.
    Box("Front", {4.5f, 0, 0}, {0.5f, 1, 1})->GetTransform()->SetParent(body->GetTransform());
    Box("Back", {5.5f, 0, 0}, {0.5f, 1, 1})->GetTransform()->SetParent(body->GetTransform());
    Box("Near", {2, 0, 0});
    auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_THAT(Names(hits), ElementsAre("Near", "Front", "Back", "Far"));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-2f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-2f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 4.25f, 1e-2f);
    EXPECT_EQ(hits[1].rigidbody, hits[2].rigidbody);
    // For a collider under a body, the hit's transform is the body's, while its collider still
    // leads to the child object.
    EXPECT_EQ(hits[1].transform, body->GetTransform());
    EXPECT_EQ(hits[0].rigidbody, nullptr);
    // Front begins at 4.25, inside the 4.6 range; Back begins at 5.25, outside it.
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 4.6f)), ElementsAre("Near", "Front"));
}

TEST_F(QueryTest, RaysFollowTheLayerMask) {
    Layers::SetName(8, "Cells");
    Box("Wall", {2, 0, 0});
    Box("Cell", {4, 0, 0})->SetLayer(8);
    // The nearest box of the three, so the plain ray below reaches Wall only if the default mask
    // leaves this layer out.
    Box("Hidden", {1, 0, 0})->SetLayer(Layers::IGNORE_RAYCAST);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "Wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, LayerMask::GetMask("Cells")));
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "Cell");
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, Physics::ALL_LAYERS)),
                ElementsAre("Hidden", "Wall", "Cell"));
    // A zero direction counts as a miss, even with boxes around.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(QueryTest, RaysSeeWhatMovedThisFrameAndTriggers) {
    auto* wall = Box("Wall", {2, 0, 0});
    auto* mover = Box("Mover", {0, 5, 0});
    Body(mover, true);
    auto* zone = Box("Zone", {0, 10, 0}, {1, 1, 1}, true);
    StepPhysics();
    // No step runs between these moves and the rays, so the queries themselves must pick up the
    // new poses of a static box, a kinematic body and a trigger.
    wall->GetTransform()->SetPosition({0, 0, 3});
    mover->GetTransform()->SetPosition({0, 0, 6});
    zone->GetTransform()->SetPosition({0, 0, 1.5f});
    zone->GetTransform()->SetLocalScale({1, 1, 0.2f});
    // Wall stood on this ray at x = 2 during the step; a hit here would mean its old pose was
    // still in use.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_THAT(Names(hits), ElementsAre("Zone", "Wall", "Mover"));
    // The zone's scaled depth is 0.2, so its near face is at 1.5 - 0.1 = 1.4.
    EXPECT_NEAR(hits[0].distance, 1.4f, 1e-2f);
}

TEST_F(QueryTest, FallenBodyIsFoundWhereItLies) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* box = Box("Crate", {3, 4, 0});
    Body(box, false);
    // 2 s of simulation; the 3.5 unit fall takes about 0.85 s, which leaves time to settle.
    StepPhysics(100);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->GetGameObject(), box);
    // The floor's top is at 0 and the crate is 1 high, so the ray meets it at 1.
    EXPECT_NEAR(hit.point.y, 1, 0.05f);
}

// Adds a camera at z = -10 on a 400 x 400 screen, so that pixel (200, 200) looks straight at the
// origin.
class PointerTest : public QueryTest {
  protected:
    void SetUp() override {
        QueryTest::SetUp();
        Screen::SetSize(400, 400);
        auto* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
};

TEST_F(PointerTest, ReleaseGoesToThePressedObject) {
    auto* target = Box("Target", {0, 0, 0});
    Record(target);
    Record(Box("Other", {3, 0, 0}));
    Input::FeedPointerDown(0, {200, 200});
    Step();
    // Leaves the target before the release, so the "up" must follow the object remembered from the
    // press, not what lies under the pointer.
    Input::FeedPointerMove(0, {390, 390});
    Step();
    Input::FeedPointerUp(0, {390, 390});
    Step();
    EXPECT_THAT(*log, ElementsAre("Target: down", "Target: up"));
}

TEST_F(PointerTest, PressOverNothingSendsNothing) {
    Record(Box("Target", {0, 0, 0}));
    Input::FeedPointerDown(0, {10, 10});
    Step();
    // This release is over the target, but without a press on it there is no "up" to send.
    Input::FeedPointerUp(0, {200, 200});
    Step();
    EXPECT_TRUE(log->empty());
}

TEST_F(PointerTest, PressedObjectDestroyedBeforeReleaseIsSafe) {
    auto* target = Box("Target", {0, 0, 0});
    Record(target);
    Input::FeedPointerDown(0, {200, 200});
    Step();
    // Destroyed while its press is still held: the release must then reach nobody, and the log
    // keeps only the "down".
    Object::DestroyImmediate(target);
    Input::FeedPointerUp(0, {200, 200});
    Step();
    EXPECT_THAT(*log, ElementsAre("Target: down"));
}

}  // namespace
