#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class BodyChangeTest : public physicstest::PhysicsFixture {};

/// Remembers the body of every collider that enters its trigger.
class BodyCatcher : public Component {
  public:
    std::vector<Rigidbody*> bodies;

  protected:
    void OnTriggerEnter(Collider* other) override { bodies.push_back(other->AttachedRigidbody()); }
};

class ReachTest : public BodyChangeTest, public ::testing::WithParamInterface<bool> {};

// A small trigger on a moving body reaches a target held by a kinematic body of its own: the
// target's body must be known from the message, whether the mover is flown by velocity or moved
// through its transform.
TEST_P(ReachTest, TriggerOnAMovingBodyNamesTheKinematicBodyItReaches) {
    const bool flown = GetParam();
    auto* target = Box("Target", {0, 0, 3});
    Rigidbody* targetBody = Body(target, true);
    auto* mover = GameObject::Create("Mover");
    auto* sphere = mover->AddComponent<SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetIsTrigger(true);
    Rigidbody* moverBody = Body(mover, !flown, false);
    auto* catcher = mover->AddComponent<BodyCatcher>();
    if (flown) moverBody->SetVelocity({0, 0, 15});
    for (int i = 0; i < 20 && catcher->bodies.empty(); ++i) {
        if (!flown) mover->GetTransform()->Translate({0, 0, 0.3f});
        StepPhysics();
    }
    EXPECT_THAT(catcher->bodies, ElementsAre(targetBody));
}

INSTANTIATE_TEST_SUITE_P(Movers, ReachTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Flown" : "Moved"); });

struct ChangeCase {
    const char* name;
    bool startKinematic;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeThenPushTest : public BodyChangeTest, public ::testing::WithParamInterface<ChangeCase> {};

// Switching gravity on or making a body dynamic rebuilds it before the next step; a force and a
// torque given right after the switch must still act on it.
TEST_P(ChangeThenPushTest, ForceAndTorqueGivenRightAfterASwitchStillAct) {
    auto* box = Box("Shard", {0, 10, 0});
    Rigidbody* rb = Body(box, GetParam().startKinematic, false);
    StepPhysics();
    rb->SetVelocity(Vector3::zero());
    rb->SetUseGravity(true);
    rb->SetIsKinematic(false);
    rb->AddForce({0, 0, -500});  // 500 N on 1 kg for one 0.02 s step: 10 m/s
    rb->AddRelativeTorque({0, 50, 0});
    EXPECT_EQ(rb->Velocity(), Vector3::zero()) << "nothing moves before the step";
    StepPhysics();
    EXPECT_NEAR(rb->Velocity().z, -10, 0.05f);
    EXPECT_NEAR(rb->Velocity().y, -9.81f * DT, 0.02f);
    EXPECT_GT(rb->AngularVelocity().y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Switches, ChangeThenPushTest,
                         ::testing::Values(ChangeCase{"DynamicGetsGravity", false},
                                           ChangeCase{"KinematicBecomesDynamic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A flying trigger that turns solid and falls: on its new layer it passes through what that layer
// ignores and lands on the floor with a collision of its own.
TEST_F(BodyChangeTest, TriggerTurnedSolidOnANewLayerFallsAndLands) {
    Layers::SetName(10, "Drop");
    int drop = Layers::NameToLayer("Drop");
    auto* floor = Box("Floor", {0, 0, 0}, {20, 1, 20});
    auto* ledge = Box("Ledge", {0, 2, 0}, {2, 0.2f, 2});
    ledge->SetLayer(9);
    Physics::IgnoreLayerCollision(drop, 9);
    auto* shard = GameObject::Create("Shard");
    shard->GetTransform()->SetPosition({0, 4, 0});
    auto* solid = GameObject::Create("Solid", shard->GetTransform())->AddComponent<BoxCollider>();
    solid->SetSize({0.5f, 0.5f, 0.5f});
    solid->SetIsTrigger(true);
    Rigidbody* rb = Body(shard, true);
    Record(shard);
    StepPhysics();
    EXPECT_TRUE(log->empty());

    shard->SetLayer(drop);
    solid->GetGameObject()->SetLayer(drop);
    solid->SetIsTrigger(false);
    rb->SetIsKinematic(false);
    StepPhysics(150);
    EXPECT_NEAR(shard->GetTransform()->Position().y, 0.75f, 0.05f) << "rests on the floor, not on the ledge";
    EXPECT_THAT(*log, ElementsAre("Shard: collision Floor"));
    (void)floor;
}

}  // namespace
