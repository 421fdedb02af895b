#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class ParkingTest : public physicstest::PhysicsFixture {
  protected:
    static std::vector<std::string> Hits(Vector3 origin, Vector3 direction) {
        std::vector<std::string> out;
        for (auto& h : Physics::RaycastAll(origin, direction))
            out.push_back(h.collider->GetGameObject()->Name());
        return out;
    }
    /// A dynamic body without gravity at `position` made of two child boxes at x - 1 and x + 1.
    Rigidbody* TwinBody(Vector3 position) {
        auto* root = GameObject::Create("Twin");
        root->GetTransform()->SetPosition(position);
        auto* rb = Body(root, false, false);
        Box("Left", position - Vector3{1, 0, 0}, {0.5f, 0.5f, 0.5f})
            ->GetTransform()
            ->SetParent(root->GetTransform());
        Box("Right", position + Vector3{1, 0, 0}, {0.5f, 0.5f, 0.5f})
            ->GetTransform()
            ->SetParent(root->GetTransform());
        return rb;
    }
    /// A crate of `layer` with its body, given a second to come to rest on a floor of layer 1.
    GameObject* RestingCrate(int layer = 0) {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40})->SetLayer(1);
        auto* crate = Box("Crate", {0, 0.5f, 0});
        crate->SetLayer(layer);
        Body(crate, false);
        StepPhysics(50);
        return crate;
    }
};

// A falling crate parked in mid-air, moved while away, comes back where it was put, at rest, with
// the Bullet objects it had; a velocity given while away is kept.
TEST_F(ParkingTest, BodyComesBackWithoutRebuildingAndAtRest) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    auto* crate = Box("Crate", {0, 5, 0});
    auto* rb = Body(crate, false);
    StepPhysics(20);
    ASSERT_LT(rb->Velocity().y, -3);
    const size_t built = PhysicsWorld::BuiltCount();

    crate->SetActive(false);
    crate->GetTransform()->SetPosition({5, 5, 0});
    crate->SetActive(true);
    StepPhysics();
    EXPECT_EQ(PhysicsWorld::BuiltCount(), built);
    EXPECT_NEAR(rb->Velocity().y, -9.81f * DT, 0.05f);
    EXPECT_NEAR(crate->GetTransform()->Position().x, 5, 1e-4f);
    EXPECT_THAT(Hits({5, 10, 0}, {0, -1, 0}), ElementsAre("Crate", "Floor"));

    crate->SetActive(false);
    rb->SetVelocity({2, 0, 0});
    crate->SetActive(true);
    StepPhysics();
    EXPECT_NEAR(rb->Velocity().x, 2, 0.05f);
    EXPECT_EQ(PhysicsWorld::BuiltCount(), built);
    StepPhysics(200);  // lands on the floor again
    EXPECT_NEAR(crate->GetTransform()->Position().y, 0.5f, 0.05f);
}

// Pooled crates leave and come back in any order: those in play keep falling onto the floor and
// are found by rays, the parked ones are neither stepped nor hit.
TEST_F(ParkingTest, ManyBodiesParkAndReturnInAnyOrder) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 12; ++i) {
        crates.push_back(Box("Crate" + std::to_string(i), {i * 2.0f - 11, 3, 0}));
        Body(crates.back(), false);
    }
    StepPhysics();
    for (int i : {3, 0, 11, 7, 5, 8}) crates[size_t(i)]->SetActive(false);
    for (int i : {7, 0}) crates[size_t(i)]->SetActive(true);
    StepPhysics(150);
    for (int i = 0; i < 12; ++i) {
        const bool parked = i == 3 || i == 11 || i == 5 || i == 8;
        float x = i * 2.0f - 11;
        float y = crates[size_t(i)]->GetTransform()->Position().y;
        if (parked) {
            EXPECT_GT(y, 2.9f) << i;
            EXPECT_THAT(Hits({x, 10, 0}, {0, -1, 0}), ElementsAre("Floor")) << i;
        } else {
            EXPECT_NEAR(y, 0.5f, 0.05f) << i;
            EXPECT_THAT(Hits({x, 10, 0}, {0, -1, 0}), ElementsAre(crates[size_t(i)]->Name(), "Floor")) << i;
        }
    }
}

// A pooled pickup: a static trigger zone and a two-box body under one parked root come back
// whole and still report and block.
TEST_F(ParkingTest, CompoundBodiesAndTriggersComeBackWhole) {
    auto* root = GameObject::Create("Pickup");
    auto* zone = Box("Zone", {0, 0, 10}, {2, 2, 2}, true);
    zone->GetTransform()->SetParent(root->GetTransform());
    Record(zone);
    TwinBody({0, 0, 0})->GetTransform()->SetParent(root->GetTransform());
    auto* mover = Box("Mover", {0, 0, 20});
    Body(mover, true);
    StepPhysics();
    const size_t built = PhysicsWorld::BuiltCount();

    root->SetActive(false);
    EXPECT_TRUE(Hits({-5, 0, 0}, {1, 0, 0}).empty());
    StepPhysics();
    root->SetActive(true);
    EXPECT_THAT(Hits({-5, 0, 0}, {1, 0, 0}), ElementsAre("Left", "Right"));
    mover->GetTransform()->SetPosition({0, 0, 10});
    StepPhysics();
    EXPECT_EQ(PhysicsWorld::BuiltCount(), built);
    EXPECT_THAT(*log, ElementsAre("Zone: enter Mover"));
}

// What changed while a body was parked is built anew, and nothing left behind is touched again
// (the address sanitizer would see a freed collider or body).
TEST_F(ParkingTest, ChangesWhileParkedAreBuiltAnew) {
    struct Case {
        const char* change;
        std::function<void(GameObject* twin, GameObject* left, GameObject* right)> apply;
        std::vector<std::string> hits;  // along +x through the twin at the origin
    };
    const std::vector<Case> cases = {
        {"child destroyed",
         [](GameObject*, GameObject* left, GameObject*) { Object::DestroyImmediate(left); },
         {"Right"}},
        {"body destroyed",
         [](GameObject* twin, GameObject*, GameObject*) {
             Object::DestroyImmediate(twin->GetComponent<Rigidbody>());
         },
         {"Left", "Right"}},
        {"child stays inactive",
         [](GameObject*, GameObject* left, GameObject*) { left->SetActive(false); },
         {"Right"}},
        {"child moved",
         [](GameObject*, GameObject* left, GameObject*) {
             left->GetTransform()->SetLocalPosition({3, 0, 0});
         },
         {"Right", "Left"}},
        {"child resized",
         [](GameObject*, GameObject*, GameObject* right) {
             right->GetComponent<BoxCollider>()->SetSize({6, 0.5f, 0.5f});
         },
         {"Right", "Left"}},
        {"made kinematic",
         [](GameObject* twin, GameObject*, GameObject*) {
             twin->GetComponent<Rigidbody>()->SetIsKinematic(true);
         },
         {"Left", "Right"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Engine::Reset();
        GameObject* twin = TwinBody({0, 0, 0})->GetGameObject();
        auto children = twin->GetTransform()->Children();
        GameObject* left = children[0]->GetGameObject();
        GameObject* right = children[1]->GetGameObject();
        StepPhysics();
        twin->SetActive(false);
        c.apply(twin, left, right);
        twin->SetActive(true);
        StepPhysics();
        EXPECT_EQ(Hits({-5, 0, 0}, {1, 0, 0}), c.hits);
        Object::DestroyImmediate(twin);
        StepPhysics();
        EXPECT_TRUE(Hits({-5, 0, 0}, {1, 0, 0}).empty());
    }
}

// A crate resting on the floor, parked across a step and re-centred or made a trigger while away, comes
// back so: its box is found where it now is, and a trigger no longer rests on the floor.
TEST_F(ParkingTest, ACrateChangedWhileParkedComesBackChanged) {
    struct Case {
        const char* change;
        std::function<void(BoxCollider* box)> apply;
        float boxY;           // where an overlap query finds the box on its return
        float yAfterASecond;  // the crate's height 50 steps after its return (a raised box rests lower)
    };
    const std::vector<Case> cases = {
        {"centre raised by 2",
         [](BoxCollider* box) {
             box->SetCenter({0, 2, 0});
         },
         2.5f, -1.5f},
        {"made a trigger", [](BoxCollider* box) { box->SetIsTrigger(true); }, 0.5f, 0.5f - 9.81f * 0.51f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Engine::Reset();
        auto* crate = RestingCrate();
        crate->SetActive(false);
        StepPhysics();  // parked now
        c.apply(crate->GetComponent<BoxCollider>());
        crate->SetActive(true);
        EXPECT_EQ(Physics::OverlapSphere({0, c.boxY, 0}, 0.3f).size(), 1u);
        StepPhysics(50);
        EXPECT_NEAR(crate->GetTransform()->Position().y, c.yAfterASecond, 0.1f);
    }
}

// A crate resting on the floor is parked and comes back where it was: it rests there again (the
// floor is found though nothing moved), and it meets the world as the world is on its return.
// While parked, neither rays nor overlap queries find it.
TEST_F(ParkingTest, ABodyParkedInPlaceComesBackToTheWorldAsItIsNow) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        float yAfterASecond;  // the crate's height 50 steps after its return (the world's integrator)
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, 0.5f},
        {"the floor's layer no longer meets the crate's", [] { Physics::IgnoreLayerCollision(0, 1); },
         0.5f - 9.81f * 0.51f},
        {"gravity doubled and the floor gone",
         [] {
             Physics::Gravity = {0, -19.62f, 0};
             Physics::IgnoreLayerCollision(0, 1);
         },
         0.5f - 19.62f * 0.51f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Engine::Reset();
        auto* crate = RestingCrate();
        ASSERT_NEAR(crate->GetTransform()->Position().y, 0.5f, 0.02f);

        crate->SetActive(false);
        StepPhysics();  // one step: the broadphase still counts it as moving
        EXPECT_THAT(Hits({0, 10, 0}, {0, -1, 0}), ElementsAre("Floor"));
        EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 0}, 0.3f).size(), 0u);
        c.apply();
        crate->SetActive(true);
        float lowest = crate->GetTransform()->Position().y;
        for (int i = 0; i < 50; ++i) {
            StepPhysics();
            lowest = std::min(lowest, crate->GetTransform()->Position().y);
        }
        EXPECT_NEAR(crate->GetTransform()->Position().y, c.yAfterASecond, 0.1f);
        if (c.yAfterASecond > 0) {
            EXPECT_GT(lowest, 0.49f) << "held up by the floor from its first step";
        }
        EXPECT_EQ(Physics::OverlapSphere({0, crate->GetTransform()->Position().y, 0}, 0.3f).size(), 1u);
    }
}

// A crate resting on the floor is handed back and out again before the next step, as a pool does
// within one frame: it meets the world as the world is on its return, wherever it was put, starts at
// rest, and nothing is built. The same holds for a crate of a layer that ignores itself.
TEST_F(ParkingTest, ABodyBackBeforeTheNextStepMeetsTheWorldAsItIsNow) {
    struct Case {
        const char* change;
        std::function<void(GameObject* crate)> apply;
        float x;              // where the crate is put while away
        float yAfterASecond;  // its height 50 steps after its return
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject*) {}, 0, 0.5f},
        {"put elsewhere on the floor", [](GameObject*) {}, 10, 0.5f},
        {"the floor's layer no longer meets the crate's",
         [](GameObject* crate) { Physics::IgnoreLayerCollision(crate->Layer(), 1); }, 0,
         0.5f - 9.81f * 0.51f},
        {"the crate moved to a layer the floor ignores",
         [](GameObject* crate) {
             Physics::IgnoreLayerCollision(3, 1);
             crate->SetLayer(3);
         },
         0, 0.5f - 9.81f * 0.51f},
        {"gravity doubled and the floor gone",
         [](GameObject* crate) {
             Physics::Gravity = {0, -19.62f, 0};
             Physics::IgnoreLayerCollision(crate->Layer(), 1);
         },
         0, 0.5f - 19.62f * 0.51f},
    };
    for (bool loose : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.change) + (loose ? ", loose layer" : ""));
            Engine::Reset();
            if (loose) Physics::IgnoreLayerCollision(8, 8);
            auto* crate = RestingCrate(loose ? 8 : 0);
            auto* rb = crate->GetComponent<Rigidbody>();
            ASSERT_NEAR(crate->GetTransform()->Position().y, 0.5f, 0.02f);
            ASSERT_THAT(Hits({0, 10, 0}, {0, -1, 0}), ElementsAre("Crate", "Floor"));
            const size_t built = PhysicsWorld::BuiltCount();

            crate->SetActive(false);
            c.apply(crate);
            crate->GetTransform()->SetPosition({c.x, 0.5f, 0});
            crate->SetActive(true);
            EXPECT_EQ(rb->Velocity(), Vector3::zero());
            EXPECT_THAT(Hits({c.x, 10, 0}, {0, -1, 0}), ElementsAre("Crate", "Floor"))
                << "found where it is put";
            float lowest = crate->GetTransform()->Position().y;
            for (int i = 0; i < 50; ++i) {
                StepPhysics();
                lowest = std::min(lowest, crate->GetTransform()->Position().y);
            }
            EXPECT_EQ(PhysicsWorld::BuiltCount(), built);
            EXPECT_NEAR(crate->GetTransform()->Position().x, c.x, 0.01f);
            EXPECT_NEAR(crate->GetTransform()->Position().y, c.yAfterASecond, 0.1f);
            if (c.yAfterASecond > 0) {
                EXPECT_GT(lowest, 0.49f) << "held up by the floor from its first step";
                EXPECT_THAT(Hits({c.x, 10, 0}, {0, -1, 0}), ElementsAre("Crate", "Floor"));
            }
            Physics::Gravity = {0, -9.81f, 0};
        }
}

// A crate handed back, grown and handed out again before the next step is found at its new size
// at once, by rays and overlap queries alike.
TEST_F(ParkingTest, ABodyGrownWhileAwayIsFoundAtItsNewSize) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    auto* crate = Box("Crate", {0, 0.5f, 0});
    Body(crate, false);
    StepPhysics(50);
    ASSERT_THAT(Hits({1.2f, 10, 0}, {0, -1, 0}), ElementsAre("Floor"));

    crate->SetActive(false);
    crate->GetTransform()->SetLocalScale({3, 1, 3});
    crate->SetActive(true);
    EXPECT_THAT(Hits({1.2f, 10, 0}, {0, -1, 0}), ElementsAre("Crate", "Floor"));
    EXPECT_EQ(Physics::OverlapSphere({1.2f, 0.5f, 1.2f}, 0.1f).size(), 1u);
}

// Bodies still parked when the scene goes are let go cleanly, and the next world works.
TEST_F(ParkingTest, ParkedBodiesGoWithTheWorld) {
    auto* crate = Box("Crate", {0, 5, 0});
    Body(crate, false);
    StepPhysics();
    crate->SetActive(false);
    Engine::Reset();
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    auto* other = Box("Other", {0, 2, 0});
    Body(other, false);
    StepPhysics(100);
    EXPECT_NEAR(other->GetTransform()->Position().y, 0.5f, 0.05f);
}

// A pooled body handed out and back again before any step (a burst cut short) stays parked as it
// was: nothing is built, the world neither steps it nor lets rays hit it, and its next return
// still reuses its Bullet objects and starts at rest.
TEST_F(ParkingTest, ABodyOutAndBackBetweenStepsStaysParked) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    auto* crate = Box("Crate", {0, 5, 0});
    auto* rb = Body(crate, false);
    StepPhysics();
    crate->SetActive(false);
    StepPhysics();
    const size_t built = PhysicsWorld::BuiltCount();
    const float parkedAt = crate->GetTransform()->Position().y;

    for (int i = 0; i < 3; ++i) {
        crate->SetActive(true);
        rb->SetVelocity({4, 0, 0});
        crate->SetActive(false);
    }
    StepPhysics(10);
    EXPECT_EQ(PhysicsWorld::BuiltCount(), built);
    EXPECT_EQ(crate->GetTransform()->Position().y, parkedAt);
    EXPECT_THAT(Hits({0, 10, 0}, {0, -1, 0}), ElementsAre("Floor"));

    crate->SetActive(true);
    StepPhysics();
    EXPECT_EQ(PhysicsWorld::BuiltCount(), built);
    EXPECT_NEAR(rb->Velocity().x, 0, 1e-4f);
    EXPECT_NEAR(rb->Velocity().y, -9.81f * DT, 0.05f);
    EXPECT_THAT(Hits({0, 10, 0}, {0, -1, 0}), ElementsAre("Crate", "Floor"));
}

// A parked body whose object comes back, and which is switched off itself before the next step,
// leaves the world for good: its object does not fall, whether it was parked across a step or not.
TEST_F(ParkingTest, ABodySwitchedOffOnItsReturnIsNotSimulated) {
    for (bool acrossAStep : {false, true}) {
        SCOPED_TRACE(acrossAStep ? "parked across a step" : "parked in place");
        auto* crate = Box("Crate", {0, 5, 0});
        auto* rb = Body(crate, false);
        StepPhysics();
        crate->SetActive(false);
        if (acrossAStep) StepPhysics();
        const float parkedAt = crate->GetTransform()->Position().y;
        crate->SetActive(true);
        rb->SetEnabled(false);
        StepPhysics(20);
        EXPECT_EQ(crate->GetTransform()->Position().y, parkedAt);
        EXPECT_EQ(rb->Velocity().y, 0);
        Engine::Reset();
    }
}

}  // namespace
