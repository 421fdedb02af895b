/*
 * Drives small scenes of boxes through fixed physics steps and compares what the colliders were
 * told, and where the bodies ended up, with what is expected. A typical test builds boxes, gives
 * some of them a body, attaches recorders, steps the world and then reads the shared log, where
 * one line stands for one message. The log is matched in full and in order, so a missing, repeated
 * or swapped message fails. The last tests leave the log aside and check positions, velocities and
 * global settings instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace engine;
using physicstest::Log;
using ::testing::ElementsAre;

namespace {

class ContactTest : public physicstest::PhysicsFixture {};

// Dynamic is flown by its velocity; the other three get a kinematic body and are moved through
// their transform. TriggerOnKinematicPastStatic swaps the roles: the zone is solid and the mover
// carries the trigger.
enum class Mover { Kinematic, Dynamic, TriggerOnKinematicPastStatic, TriggerPastTrigger };

struct PassCase {
    const char* name;
    Mover mover;
};

class TriggerPassTest : public ContactTest, public ::testing::WithParamInterface<PassCase> {};

// A box crosses the zone at x = 0 from x = -3 to x = +3: one enter on each side, then one exit each.
TEST_P(TriggerPassTest, EntersOnceAndExitsOnceInOrder) {
    const Mover mover = GetParam().mover;
    bool zoneIsTrigger = mover != Mover::TriggerOnKinematicPastStatic;
    auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, zoneIsTrigger);
    auto* moving = Box("Mover", {-3, 0, 0}, {1, 1, 1}, mover != Mover::Kinematic && mover != Mover::Dynamic);
    if (mover == Mover::Dynamic) {
        // Gravity is off so that the box keeps its height. At 5 m/s and 0.02 s a step it covers
        // 0.1 per step, the same pace as the Translate below, so 60 steps take either kind from x
        // = -3 to x = 3.
        Body(moving, false, false)->SetVelocity({5, 0, 0});
    } else {
        Body(moving, true);
    }
    Record(zone);
    Record(moving);
    for (int i = 0; i < 60; ++i) {
        if (mover != Mover::Dynamic) moving->GetTransform()->Translate({0.1f, 0, 0});
        StepPhysics();
    }
    // Both boxes are 1 wide and overlap only between x = -1 and x = 1, so a mover beyond 2.5 is
    // clear of the zone and its exits are due.
    ASSERT_GT(moving->GetTransform()->Position().x, 2.5f);
    EXPECT_THAT(
        *log, ElementsAre("Zone: enter Mover", "Mover: enter Zone", "Zone: exit Mover", "Mover: exit Zone"));
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerPassTest,
                         ::testing::Values(PassCase{"KinematicThroughStaticTrigger", Mover::Kinematic},
                                           PassCase{"DynamicThroughStaticTrigger", Mover::Dynamic},
                                           PassCase{"TriggerOnBodyPastStaticSolid",
                                                    Mover::TriggerOnKinematicPastStatic},
                                           PassCase{"TriggerPastStaticTrigger", Mover::TriggerPastTrigger}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither box has a body, so although the wall is pushed right through the zone, from x = -3 to x
// = 3, no message may come of it.
TEST_F(ContactTest, StaticCollidersNeverTriggerEachOther) {
    auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    auto* wall = Box("Wall", {-3, 0, 0});
    Record(zone);
    for (int i = 0; i < 60; ++i) {
        wall->GetTransform()->Translate({0.1f, 0, 0});
        StepPhysics();
    }
    EXPECT_TRUE(log->empty());
}

TEST_F(ContactTest, MessagesReachTheColliderAndItsBodyObject) {
    auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    auto* root = GameObject::Create("Root");
    root->GetTransform()->SetPosition({0, 0, 0});
    Body(root, true);
    Record(root);
    // Root has the body but no collider; parenting makes this box part of that body. The
    // collider's own object is expected to hear first, even though Root was given its recorder
    // earlier.
    auto* child = Box("Child", {0, 0, 0});
    child->GetTransform()->SetParent(root->GetTransform());
    Record(child);
    (void)zone;
    StepPhysics();
    EXPECT_THAT(*log, ElementsAre("Child: enter Zone", "Root: enter Zone"));
}

enum class Removal { Destroy, DestroyImmediate, Deactivate };

class TriggerRemovedInHandlerTest : public ContactTest, public ::testing::WithParamInterface<Removal> {};

// The zone removes itself while the mover is inside: the mover never hears an exit, and the
// message the mover would get in the same pass is skipped rather than naming a dead collider.
TEST_P(TriggerRemovedInHandlerTest, LeavesNoExitBehind) {
    auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    auto* moving = Box("Mover", {0, 0, 0});
    Body(moving, true);
    Removal removal = GetParam();
    Record(zone)->onEnter = [removal](physicstest::Recorder* self) {
        GameObject* go = self->GetGameObject();
        // The handler itself goes with the object: nothing of it is touched after the call.
        switch (removal) {
            case Removal::Destroy:
                return Object::Destroy(go);
            case Removal::DestroyImmediate:
                return Object::DestroyImmediate(go);
            case Removal::Deactivate:
                return go->SetActive(false);
        }
    };
    Record(moving);
    StepPhysics(5);
    // Moving away would bring exits if the pair were still tracked; with the zone gone there must
    // be none.
    moving->GetTransform()->SetPosition({10, 0, 0});
    StepPhysics(5);
    // The zone hears first, so this entry is expected in all three cases, even when the handler
    // destroys the zone on the spot.
    std::vector<std::string> expected = {"Zone: enter Mover"};
    // A deferred destroy leaves the zone in the world for the rest of the frame.
    if (removal == Removal::Destroy) expected.push_back("Mover: enter Zone");
    EXPECT_EQ(*log, expected);
}

INSTANTIATE_TEST_SUITE_P(Removals, TriggerRemovedInHandlerTest,
                         ::testing::Values(Removal::Destroy, Removal::DestroyImmediate, Removal::Deactivate));

TEST_F(ContactTest, ReenabledColliderEntersAgain) {
    auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    auto* moving = Box("Mover", {0, 0, 0});
    Body(moving, true);
    Record(moving);
    StepPhysics(2);
    // Switching the zone off ends the contact without an exit, which is why the expected log holds
    // two enters in a row.
    zone->SetActive(false);
    StepPhysics(2);
    zone->SetActive(true);
    StepPhysics(2);
    EXPECT_THAT(*log, ElementsAre("Mover: enter Zone", "Mover: enter Zone"));
}

TEST_F(ContactTest, FallingBoxRestsOnTheFloorAndReportsOneCollision) {
    struct Case {
        float scale;
        float restY;
    };
    // The floor's top is at y = 0, so the crate rests at half its height: 0.5 at scale 1 and 1.0
    // at scale 2.
    for (Case c : {Case{1, 0.5f}, Case{2, 1.0f}}) {
        SCOPED_TRACE(c.scale);
        // Each case needs a fresh scene and an empty log, or the first crate's message would still
        // be in the list matched below.
        Engine::Reset();
        log->clear();
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        auto* box = Box("Crate", {0, 3, 0});
        box->GetTransform()->SetLocalScale({c.scale, c.scale, c.scale});
        Body(box, false);
        auto* rec = Record(box);
        StepPhysics(150);
        EXPECT_NEAR(box->GetTransform()->Position().y, c.restY, 0.05f);
        EXPECT_THAT(*log, ElementsAre("Crate: collision Floor"));
        EXPECT_GT(rec->lastCollision.relativeVelocity.y, 3.0f);  // the floor comes up at the box
        // The floor is a collider without a body, so the collision has none to name.
        EXPECT_EQ(rec->lastCollision.rigidbody, nullptr);
    }
}

TEST_F(ContactTest, IgnoredLayerPairNeitherCollidesNorTriggers) {
    Layers::SetName(8, "Debris");
    Layers::SetName(9, "Ground");
    Physics::IgnoreLayerCollision(8, 9);
    // The pair is set as (8, 9) and read as (9, 8): the order of the layers does not matter. Layer
    // 8 still meets itself.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    auto* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->SetLayer(9);
    auto* zone = Box("Zone", {0, 2, 0}, {1, 1, 1}, true);
    zone->SetLayer(9);
    auto* box = Box("Crate", {0, 4, 0});
    box->SetLayer(8);
    Body(box, false);
    Record(box);
    StepPhysics(100);
    // Two seconds of free fall take the crate from y = 4 through both the zone and the floor, to
    // about y = -16.
    EXPECT_LT(box->GetTransform()->Position().y, -2.0f);
    EXPECT_TRUE(log->empty());
}

TEST_F(ContactTest, LayerChangeTakesEffectAtOnce) {
    Physics::IgnoreLayerCollision(8, 9);
    auto* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->SetLayer(9);
    auto* box = Box("Crate", {0, 0.5f, 0});
    Body(box, false);
    StepPhysics(30);
    ASSERT_NEAR(box->GetTransform()->Position().y, 0.5f, 0.05f);
    // The crate already rests on the floor here, so the new layer has to end an existing contact,
    // not just prevent a later one.
    box->SetLayer(8);
    StepPhysics(30);
    EXPECT_LT(box->GetTransform()->Position().y, -0.5f);
}

// Gravity and the layer matrix are global, so without this reset one test's settings would leak
// into the next.
TEST_F(ContactTest, ResetRestoresGravityAndMatrix) {
    Physics::Gravity = {0, 0, 0};
    Physics::IgnoreLayerCollision(3, 4);
    Engine::Reset();
    EXPECT_EQ(Physics::Gravity, Vector3(0, -9.81f, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

TEST_F(ContactTest, FixedStepsFollowScaledTimeWithACap) {
    auto* box = Box("Crate", {0, 0, 0});
    auto* rb = Body(box, false, false);
    rb->SetVelocity({1, 0, 0});
    Step(3, 1.0f / 60.0f);  // 0.05 s: two steps
    EXPECT_NEAR(box->GetTransform()->Position().x, 0.04f, 1e-4f);
    Time::SetTimeScale(0);
    Step(10, 1.0f / 60.0f);
    EXPECT_NEAR(box->GetTransform()->Position().x, 0.04f, 1e-4f);
    Time::SetTimeScale(1);
    // Unlimited, 5 s would make 250 steps. At 1 m/s a step is worth 0.02 in x, so the tolerance of
    // 0.001 shows even one step too many or too few.
    Step(1, 5.0f);  // a long stall runs at most the capped number of steps
    EXPECT_NEAR(box->GetTransform()->Position().x, 0.04f + Physics::MAX_STEPS_PER_FRAME * 0.02f, 1e-3f);
}

TEST_F(ContactTest, ForcesAndTorques) {
    auto* box = Box("Crate", {0, 0, 0});
    auto* rb = Body(box, false, false);
    rb->SetMass(2);
    StepPhysics();
    // An impulse acts at once: 10 on 2 kg gives 5 m/s before another step is run, while the plain
    // force below needs a step to show.
    rb->AddForce({10, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 5, 1e-4f);
    rb->AddForce({0, 100, 0});  // 100 N on 2 kg for one 0.02 s step
    StepPhysics();
    EXPECT_NEAR(rb->Velocity().y, 1, 1e-3f);
    // The speed combines both pushes: 5 along x and 1 along y give sqrt(25 + 1).
    EXPECT_NEAR(rb->Speed(), std::sqrt(26.0f), 1e-2f);
    box->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    StepPhysics();
    rb->AddRelativeTorque({0, 0, 1}, ForceMode::VelocityChange);  // local +z is world +x here
    EXPECT_NEAR(rb->AngularVelocity().x, 1, 1e-3f);
    rb->SetIsKinematic(true);
    EXPECT_EQ(rb->Velocity(), Vector3::zero());
}

}  // namespace
