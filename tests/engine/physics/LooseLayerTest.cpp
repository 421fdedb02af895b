#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Bodies on a layer that ignores itself are kept out of the broadphase trees; these check they
// still meet everything else they should.
class LooseLayerTest : public physicstest::PhysicsFixture {
  protected:
    static constexpr int DEBRIS = 8;
    static constexpr int SHARDS = 9;

    void SetUp() override {
        PhysicsFixture::SetUp();
        Physics::IgnoreLayerCollision(DEBRIS, DEBRIS);
        Physics::IgnoreLayerCollision(SHARDS, SHARDS);
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    }
    GameObject* Crate(const std::string& name, Vector3 at, int layer) {
        auto* go = Box(name, at);
        go->SetLayer(layer);
        Body(go, false);
        return go;
    }
    static float Height(GameObject* go) { return go->GetTransform()->Position().y; }
    static std::vector<std::string> RayNames(Vector3 from) {
        std::vector<std::string> out;
        for (auto& h : Physics::RaycastAll(from, {0, -1, 0}))
            out.push_back(h.collider->GetGameObject()->Name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->GetGameObject()->Name());
        return out;
    }
};

// Two crates of one such layer fall through each other onto the floor, where rays and overlap
// queries find both.
TEST_F(LooseLayerTest, SameLayerPassesThroughAndLandsOnTheFloor) {
    auto* a = Crate("A", {0, 3, 0}, DEBRIS);
    auto* b = Crate("B", {0, 3.5f, 0}, DEBRIS);
    StepPhysics(150);
    EXPECT_NEAR(Height(a), 0.5f, 0.05f);
    EXPECT_NEAR(Height(b), 0.5f, 0.05f);
    auto hits = RayNames({0, 10, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[2], "Floor");
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0.2f, 0}, 0.3f)), UnorderedElementsAre("A", "B", "Floor"));
}

// A crate at rest on the floor holds up one of another self-ignoring layer that touches its own,
// and a crate of an ordinary layer dropped on it later; parked, it lets the next one through.
TEST_F(LooseLayerTest, OtherLayersStillMeetIt) {
    auto* base = Crate("Base", {0, 0.5f, 0}, DEBRIS);
    StepPhysics(30);
    auto* shard = Crate("Shard", {0, 3, 0}, SHARDS);
    StepPhysics(150);
    EXPECT_NEAR(Height(shard), 1.5f, 0.05f);

    Object::DestroyImmediate(shard);
    StepPhysics(30);
    auto* plain = Crate("Plain", {0, 3, 0}, Layers::DEFAULT);
    StepPhysics(150);
    EXPECT_NEAR(Height(base), 0.5f, 0.05f);
    EXPECT_NEAR(Height(plain), 1.5f, 0.05f);

    base->SetActive(false);
    EXPECT_THAT(RayNames({0, 10, 0}), ElementsAre("Plain", "Floor"));
    plain->GetComponent<Rigidbody>()->WakeUp();  // Bullet leaves a sleeping body where it was
    StepPhysics(150);
    EXPECT_NEAR(Height(plain), 0.5f, 0.05f);
    base->GetTransform()->SetPosition({5, 3, 0});
    base->SetActive(true);
    StepPhysics(150);
    EXPECT_NEAR(Height(base), 0.5f, 0.05f);
    EXPECT_NEAR(base->GetTransform()->Position().x, 5, 0.05f);
}

}  // namespace
