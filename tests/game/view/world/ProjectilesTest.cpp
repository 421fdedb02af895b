/*
 * Fires machinegun, saw and rocket projectiles at small voxel walls and checks which voxels lose
 * health and what becomes of the projectile. Fire builds and launches a projectile, the physics is
 * stepped, and damage is read as the drop from the starting health. Projectiles can vanish during
 * a step, so the tests that outlive them hold an engine::Ref, which turns false once its object is
 * gone.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "game/configs/RocketParams.h"
#include "game/configs/SawParams.h"
#include "game/view/VoxelPartView.h"
#include "game/view/weapons/BezierBulletView.h"
#include "game/view/weapons/BulletView.h"
#include "game/view/weapons/RocketBulletView.h"
#include "game/view/weapons/RotateObject.h"

namespace worldtest {
namespace {

using View::BulletView;

class ProjectilesTest : public WorldFixture {
  protected:
    // The template is built from tuning on each call, so a test must change tuning before it
    // fires. The row may be null for the kinds that are fired that way here.
    BulletView* Fire(WeaponType type, const Configs::WeaponParams* row, engine::Vector3 from,
                     engine::Vector3 to, float damage = 1) {
        BulletView* bullet = engine::Instantiate(View::MakeBulletTemplate(type, tuning));
        bullet->Init(row, damage, from, to, type);
        return bullet;
    }
    /// Health each voxel lost.
    std::vector<float> Losses(const std::vector<std::shared_ptr<Voxel>>& voxels, float health) const {
        // Assumes that every voxel started with the same health and that the list holds no null
        // entry.
        std::vector<float> out;
        for (const auto& voxel : voxels) out.push_back(health - voxel->Health());
        return out;
    }
};

struct BulletCase {
    const char* name;
    bool needDestroy;
};

class MachinegunBulletTest : public ProjectilesTest, public testing::WithParamInterface<BulletCase> {};

// Aimed at the seam of two voxels, the bullet touches both in one physics step.
TEST_P(MachinegunBulletTest, DamagesOneVoxelOnceThenVanishesOrFallsAway) {
    tuning.bulletNeedDestroy = GetParam().needDestroy;
    // Two centred columns stand at x -0.5 and 0.5, which puts their seam at x 0, right on the
    // bullet's line.
    ShowWalls({2, 1}, 1, 1, VoxelType(10));
    auto voxels = spawner->Walls().front()->Voxels();
    engine::Ref<BulletView> bullet = Fire(WeaponType::Machinegun, nullptr, {0, 0, -3}, {0, 0, 0}, 2);

    StepFor(0.5f);
    auto losses = Losses(voxels, 10);
    // Which of the two voxels takes the hit is left open: the sum shows that the damage landed
    // once, the next check that it was not split.
    EXPECT_FLOAT_EQ(losses[0] + losses[1], 2);
    EXPECT_TRUE(losses[0] == 0 || losses[1] == 0);
    if (GetParam().needDestroy) {
        EXPECT_FALSE(bullet);
        return;
    }
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->GetGameObject()->Layer(), View::GameLayers::DROP);
    EXPECT_FALSE(bullet->GetComponent<engine::SphereCollider>()->IsTrigger());
    // This reaches 1.8 s after launch, about 1.6 s after the contact, with the bullet still lying
    // there. The next 0.6 s takes it to about 2.2 s, by when it must be gone.
    StepFor(1.3f);  // the contact came about 0.2 s after the launch
    EXPECT_TRUE(bullet);
    StepFor(0.6f);
    EXPECT_FALSE(bullet);
    // The dropped bullet deals no second damage while it falls.
    EXPECT_FLOAT_EQ(Losses(voxels, 10)[0] + Losses(voxels, 10)[1], 2);
}

INSTANTIATE_TEST_SUITE_P(Ends, MachinegunBulletTest,
                         testing::Values(BulletCase{"Destroyed", true}, BulletCase{"Dropped", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectilesTest, BulletsFlyThroughDebrisAndSpentProjectilesToTheVoxel) {
    ShowWalls({1, 1}, 1, 1, VoxelType(10));
    auto voxel = FrontView(0, 0)->Voxel();
    View::VoxelPartView* piece = debris->Take();
    piece->GetTransform()->SetPosition({0, 0, -1.5f});
    // Without gravity the piece stays in the bullet's path instead of falling out of it before the
    // bullet arrives.
    piece->_rigidbody->SetUseGravity(false);
    tuning.bulletNeedDestroy = false;
    // An equal start and target give this bullet no speed, so it stays in the way. The next two
    // lines put it by hand into the state of a bullet that has already hit.
    BulletView* spent = Fire(WeaponType::Machinegun, nullptr, {0, 0, -2.5f}, {0, 0, -2.5f});
    spent->GetGameObject()->SetLayer(View::GameLayers::DROP);
    spent->GetComponent<engine::SphereCollider>()->SetIsTrigger(false);
    engine::Ref<BulletView> bullet = Fire(WeaponType::Machinegun, nullptr, {0, 0, -4}, {0, 0, 0}, 3);

    StepFor(0.5f);
    EXPECT_FLOAT_EQ(voxel->Health(), 7);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->GetGameObject()->Layer(), View::GameLayers::DROP);
}

TEST_F(ProjectilesTest, AProjectileAimedAtItsOwnStartStands) {
    // The direction has zero length here, so the speed must come out as zero and not as a division
    // by zero.
    BulletView* bullet = Fire(WeaponType::Machinegun, nullptr, {1, 2, 3}, {1, 2, 3});
    testsupport::ExpectNear(bullet->_rigidbody->Velocity(), engine::Vector3::zero());
    // The target is two units off, yet the speed is exactly SPEED: distance sets the direction
    // alone.
    BulletView* moving = Fire(WeaponType::Machinegun, nullptr, {0, 0, 0}, {0, 0, 2});
    testsupport::ExpectNear(moving->_rigidbody->Velocity(), {0, 0, BulletView::SPEED});
}

// Eight one-voxel walls stand in a line along the blade's path.
TEST_F(ProjectilesTest, SawBladeWithVoxelsBreakThreeDamagesSixVoxelsThenDrops) {
    ShowWalls({1, 1}, 8, 8, VoxelType(10));
    std::vector<std::shared_ptr<Voxel>> line;
    for (const auto& wall : spawner->Walls()) line.push_back(wall->GetVoxel(0, 0));
    Configs::SawParams row;
    row.VoxelsBreak = 3;
    engine::Ref<BulletView> blade = Fire(WeaponType::Saw, &row, {0, 0, -2}, {0, 0, 0});
    // The blade gets two contacts for each unit of VoxelsBreak, so 3 gives 6. With damage 1 the
    // first six voxels lose 1 each and the last two are untouched.
    EXPECT_EQ(static_cast<View::BezierBulletView*>(blade.Get())->ContactsLeft(), 6);

    StepFor(1.5f);
    EXPECT_THAT(Losses(line, 10), testing::ElementsAre(1, 1, 1, 1, 1, 1, 0, 0));
    ASSERT_TRUE(blade);
    EXPECT_TRUE(blade->IsFinished());
    EXPECT_FALSE(blade->GetComponentInChildren<View::RotateObject>(true)->Enabled());
}

TEST_F(ProjectilesTest, SawBladeThatCutsNothingIsDestroyedAtTheEndOfItsPath) {
    engine::Ref<BulletView> blade = Fire(WeaponType::Saw, nullptr, {0, 0, 0}, {0, 0, 1});
    // Checks 0.2 s before the end of the path and 0.2 s after it, which leaves room for the step
    // length.
    StepFor(View::BezierBulletView::PATH_DURATION - 0.2f);
    EXPECT_TRUE(blade);
    StepFor(0.4f);
    EXPECT_FALSE(blade);
}

// Distance from a point to a unit cube around cell, zero inside it. For a centre at (0, 2, -0.5)
// and a cell at (2, 2, 0), x gives 2 - 0.5 = 1.5 and the other axes 0, so the result is 1.5.
float DistanceToCell(engine::Vector3 center, engine::Vector3 cell) {
    engine::Vector3 d{std::max(0.0f, std::abs(center.x - cell.x) - 0.5f),
                      std::max(0.0f, std::abs(center.y - cell.y) - 0.5f),
                      std::max(0.0f, std::abs(center.z - cell.z) - 0.5f)};
    return d.magnitude();
}

TEST_F(ProjectilesTest, RocketBlastOfRadiusFourReachesTwoUnitsAndDamagesEachVoxelOnce) {
    ShowWalls({7, 5}, 1, 1, VoxelType(10));
    Configs::RocketParams row;
    row.Radius = 4;
    auto* rocket =
        static_cast<View::RocketBulletView*>(Fire(WeaponType::Rocket, &row, {0, 2, -4}, {0, 2, 0}));
    // Taken while the rocket is alive, since its member can't be read once the rocket has been
    // destroyed.
    engine::Ref<BulletView> blast = rocket->_damageBullet;
    engine::Ref<BulletView> rocketRef = rocket;
    EXPECT_FALSE(blast->GetGameObject()->ActiveSelf());

    // Stops on the step in which the rocket goes, so the blast's centre is read right after the
    // burst.
    for (int i = 0; i < 100 && rocketRef; ++i) StepPhysics();
    ASSERT_FALSE(rocketRef);
    ASSERT_TRUE(blast);
    auto* sphere = blast->GetComponent<engine::SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->Radius(), 2);
    engine::Vector3 center = blast->GetTransform()->Position();
    StepFor(0.2f);

    int damaged = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 5; ++y) {
            auto voxel = spawner->Walls().front()->GetVoxel(x, y);
            // Seven centred columns run from x -3 to 3, hence x - 3.
            float distance = DistanceToCell(center, {static_cast<float>(x - 3), static_cast<float>(y), 0});
            float loss = 10 - voxel->Health();
            // Cells within a thousandth of the blast's edge are not judged, as rounding could put
            // them on either side.
            if (distance < 2 - 1e-3f) {
                EXPECT_FLOAT_EQ(loss, 1) << x << "," << y;
            } else if (distance > 2 + 1e-3f) {
                EXPECT_FLOAT_EQ(loss, 0) << x << "," << y;
            }
            if (loss > 0) ++damaged;
        }
    // Guards against a blast that reaches almost nothing or the whole wall of 35, where the
    // distance checks would prove little.
    EXPECT_GT(damaged, 4);
    EXPECT_LT(damaged, 35);
}

}  // namespace
}  // namespace worldtest
