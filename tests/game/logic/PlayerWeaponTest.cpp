/*
 * Checks how a weapon turns config rows and a dice value into damage, projectile count and
 * targets, and how the player drives to a wall, takes on weapons and offers dice by level. Configs
 * are built by hand, and fake views attach through scoped links. Weapon tests start shots as
 * coroutines on a host component, step the fixture to pass frames, then check the recorded targets
 * and start frames. Player tests call Update directly and read the position back from the fake
 * view.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/Random.h"
#include "engine/core/scene/GameObject.h"
#include "game/configs/GameConfig.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/PlayerConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/dice/DiceUnlock.h"
#include "game/logic/IPlayerView.h"
#include "game/logic/IWallView.h"
#include "game/logic/IWeaponView.h"
#include "game/logic/Player.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/Weapon.h"
#include "support/EngineFixture.h"

using namespace Morvane;
using Logic::Voxel;
using Logic::Wall;
using testing::ElementsAre;

namespace {

// Each pair is a dice number and a bullet count. Each row adds 1.5 damage, so a base of 2 gives
// 3.5 whichever row is selected.
std::shared_ptr<Configs::MachinegunWeaponConfig> Gun(float baseDamage,
                                                     std::vector<std::pair<int, int>> rows) {
    auto gun = std::make_shared<Configs::MachinegunWeaponConfig>();
    gun->BaseDamage = baseDamage;
    for (auto [number, bullets] : rows) {
        Configs::MachinegunParams row;
        row.DiceNumber = number;
        row.AddedDamage = 1.5f;
        row.CountBullets = bullets;
        gun->Params.push_back(row);
    }
    return gun;
}

std::shared_ptr<Wall> MakeWall(engine::Vector2Int size) {
    auto type = std::make_shared<Configs::VoxelConfig>();
    type->Health = 1;
    return std::make_shared<Wall>(size, type);
}

struct Host : engine::Component {};

class WeaponTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random target picks repeat from run to run.
        engine::Random::InitState(7);
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    /// A shoot method whose projectile takes `frames` frames and records its target.
    ShootMethod Recording(int frames) {
        // The coroutine reads `this` and `frames` from the closure, not from its own frame, so the
        // callable must stay alive until the last projectile ends.
        return [this, frames](std::shared_ptr<Weapon>, engine::Vector3,
                              std::shared_ptr<Voxel> target) -> engine::Routine<> {
            targets.push_back(target);
            startFrames.push_back(frame);
            for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        };
    }
    void StepCounting(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the step, so a projectile started directly by StartCoroutine records 0
            // and one started inside the first step records 1.
            ++frame;
            Step();
        }
    }

    Host* host = nullptr;
    std::vector<std::shared_ptr<Voxel>> targets;
    std::vector<int> startFrames;
    int frame = 0;
};

TEST_F(WeaponTest, DamageIsBaseDamagePlusTheRowSelectedByTheDiceValue) {
    // A row is in force before any dice value is set: 2 + 1.5 = 3.5. SetDiceNumber(2) then finds
    // the second row by its DiceNumber, not by its position.
    auto weapon = std::make_shared<Weapon>(Gun(2, {{4, 1}, {2, 3}}));
    EXPECT_FLOAT_EQ(weapon->Damage(), 3.5f);
    weapon->SetDiceNumber(2);
    EXPECT_EQ(weapon->CurrentParams()->CountBullets, 3);

    auto bare = std::make_shared<Weapon>(Gun(2, {}));
    EXPECT_EQ(bare->CurrentParams(), nullptr);
    EXPECT_FLOAT_EQ(bare->Damage(), 2.0f);
}

TEST_F(WeaponTest, ProjectilesFireOneAfterAnotherEachAtAFreshTargetAboveTheBottomRow) {
    auto weapon = std::make_shared<Weapon>(Gun(1, {{1, 3}}));
    auto wall = MakeWall({3, 4});
    auto shot = host->StartCoroutine(weapon->Shoot({}, wall, Recording(2)));
    // Three projectiles of two frames each start at 0, 2 and 4 and end by frame 6, so ten steps
    // leave room.
    StepCounting(10);
    EXPECT_FALSE(shot.IsRunning());
    EXPECT_THAT(startFrames, ElementsAre(0, 2, 4));
    for (const auto& target : targets) {
        ASSERT_NE(target, nullptr);
        auto& cells = wall->Voxels();
        // Cells are stored column by column, so with height 4 the remainder is the row: index 5 is
        // column 1, row 1. A target missing from the wall gives 12, which fails too.
        auto index = std::find(cells.begin(), cells.end(), target) - cells.begin();
        EXPECT_NE(index % 4, 0) << "row 0 is never a target";
    }
}

TEST_F(WeaponTest, TargetsAreSpreadOverAllLivingVoxelsAboveRowZero) {
    auto wall = MakeWall({2, 3});
    // Leaves three of the four cells above row 0 alive; 200 picks are ample to meet each of them.
    wall->GetVoxel(1, 2)->SetDamage(1, WeaponType::Saw);
    std::set<Voxel*> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Weapon::PickTarget(wall.get()).get());
    EXPECT_EQ(seen, (std::set<Voxel*>{wall->GetVoxel(0, 1).get(), wall->GetVoxel(0, 2).get(),
                                      wall->GetVoxel(1, 1).get()}));
}

TEST_F(WeaponTest, AOneRowWallOrNoWallGivesNullTargetsAndStillOneProjectileWithoutRows) {
    auto weapon = std::make_shared<Weapon>(Gun(1, {}));
    host->StartCoroutine(weapon->Shoot({}, MakeWall({5, 1}), Recording(0)));
    host->StartCoroutine(weapon->Shoot({}, nullptr, Recording(0)));
    StepCounting(2);
    EXPECT_THAT(targets, ElementsAre(nullptr, nullptr));
}

struct FakePlayerView : Logic::IPlayerView {
    engine::Vector3 position;
    engine::ScopedLink<Logic::IPlayerView> link{this};
    engine::Vector3 GetPosition() const override { return position; }
    void SetPosition(engine::Vector3 p) override { position = p; }
};
struct FakeWallView : Logic::IWallView {
    engine::Vector3 position;
    engine::ScopedLink<Logic::IWallView> link{this};
    engine::Vector3 GetPosition() const override { return position; }
};
struct FakeWeaponView : IWeaponView {
    std::shared_ptr<Weapon> bound;
    engine::ScopedLink<IWeaponView> link{this};
    void Init(std::shared_ptr<Weapon> weapon) override {
        bound = weapon;
        // This link lets the weapon's BulletSpawnPosition reach the view.
        link.Bind(weapon->ViewLink());
    }
    engine::Vector3 BulletSpawnPosition() const override { return {1, 2, 3}; }
};

class PlayerTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The player already exists here, so these values count only because it shares the config
        // and does not copy it when built.
        config->StopDistance = 4;
        config->MoveSpeed = 3;
        wallView.position = {2, 0, 10};
        wallView.link.Bind(wall->ViewLink());
        view.link.Bind(player.ViewLink());
        player.OnMove.Subscribe([this] { events.push_back("move"); });
        player.OnStay.Subscribe([this] { events.push_back("stay"); });
    }
    // Members are built in declaration order and the player's initializer uses config and game, so
    // both must stay above it.
    std::shared_ptr<Configs::PlayerConfig> config = std::make_shared<Configs::PlayerConfig>();
    std::shared_ptr<Configs::GameConfig> game = std::make_shared<Configs::GameConfig>();
    Logic::Player player{config, game, nullptr};
    std::shared_ptr<Wall> wall = MakeWall({1, 1});
    FakePlayerView view;
    FakeWallView wallView;
    std::vector<std::string> events;
};

TEST_F(PlayerTest, DrivesTowardsTheWallAndStandsAtTheStopDistance) {
    player.Update(1);
    EXPECT_TRUE(events.empty()) << "no wall yet";
    player.SetWall(wall);
    player.Update(1);  // gap 10: one step of 3 units straight at the wall
    // From the origin to (2, 0, 10) is sqrt(4 + 100), about 10.2, and one step takes 3 off it.
    EXPECT_NEAR(engine::Vector3::Distance(view.position, wallView.position), std::sqrt(104.0f) - 3, 1e-4);
    EXPECT_GT(view.position.x, 0);
    // The straight distance is still about 4.47, so standing here shows that the stop gap is
    // measured along z alone.
    view.position = {0, 0, 6};  // gap exactly 4
    player.Update(1);
    player.Update(1);
    EXPECT_THAT(events, ElementsAre("move", "stay", "stay"));
    EXPECT_FLOAT_EQ(view.position.z, 6);
}

TEST_F(PlayerTest, LandsOnTheWallWhenCloserThanOneStep) {
    // The gap of 1 is above this limit, so the player moves; the 3 unit step must end at z 10
    // instead of overshooting to 12.
    config->StopDistance = -1;
    player.SetWall(wall);
    view.position = {2, 0, 9};
    player.Update(1);
    EXPECT_FLOAT_EQ(view.position.z, 10);
    EXPECT_THAT(events, ElementsAre("move"));
}

TEST_F(PlayerTest, WaitsWithoutAWallView) {
    wallView.link.Reset();
    player.SetWall(wall);
    player.Update(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(PlayerTest, AddedWeaponBindsItsViewAndAvailableDiceFollowTheUnlockLevels) {
    FakeWeaponView weaponView;
    auto weapon = player.AddedWeapon(weaponView, Gun(1, {{1, 1}}));
    EXPECT_EQ(weaponView.bound, weapon);
    EXPECT_EQ(weapon->BulletSpawnPosition().y, 2);
    EXPECT_THAT(player.Weapons(), ElementsAre(weapon));

    std::vector<std::shared_ptr<Configs::DiceConfig>> dice;
    // A dice is offered when its LevelComplete is at most the level minus one. Level 1 admits 0
    // and -1, level 3 also admits 1 and 2, and config order is kept.
    for (int unlock : {0, 2, -1, 1}) {
        dice.push_back(std::make_shared<Configs::DiceConfig>());
        game->Dices.push_back(Configs::DiceUnlock{});
        game->Dices.back().LevelComplete = unlock;
        game->Dices.back().Dice = dice.back();
    }
    player.RefreshAvailableDicesForLevel(1);
    EXPECT_THAT(player.AvailableDices(), ElementsAre(dice[0], dice[2]));
    EXPECT_EQ(player.NeedNextDice(), dice[0]);
    player.RefreshAvailableDicesForLevel(3);
    EXPECT_THAT(player.AvailableDices(), ElementsAre(dice[0], dice[1], dice[2], dice[3]));
    player.RefreshAvailableDicesForLevel(0);  // read as level 1
    EXPECT_THAT(player.AvailableDices(), ElementsAre(dice[0], dice[2]));
    // Without a refresh there is no next dice, although the game config lists four.
    EXPECT_EQ(Logic::Player(config, game, nullptr).NeedNextDice(), nullptr);
}

}  // namespace
