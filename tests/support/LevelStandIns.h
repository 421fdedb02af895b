#pragma once

// Stand-in presentations for playing whole Dice levels without scenes: walls in a row, dice hops of
// a fixed length with the top face drawn from the seeded random source, and shots that hit at once.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/scene/Component.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/VoxelConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/logic/IPlayerView.h"
#include "game/logic/IWallView.h"
#include "game/logic/Level.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/Weapon.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/logic/dice/IDiceView.h"

namespace testsupport {

using Morvane::Logic::Dice;
using Morvane::Logic::Wall;
namespace Logic = Morvane::Logic;

constexpr float MOVE_SECONDS = 0.7f;
constexpr float WALL_SPACING = 3;

/// A dice view whose hop takes MOVE_SECONDS and whose top face is drawn with the seeded engine::Random.
class FakeDiceView : public Logic::IDiceView {
  public:
    explicit FakeDiceView(std::shared_ptr<Dice> dice) : _dice(std::move(dice)) {
        _link.Bind(_dice->ViewLink());
    }
    ~FakeDiceView() override { DestroyView(); }
    void MoveTo(const std::shared_ptr<Logic::GridCell>&) override {
        _moveEnd = engine::Time::TimeSinceStart() + MOVE_SECONDS;
    }
    bool IsMoved() const override { return engine::Time::TimeSinceStart() < _moveEnd; }
    std::shared_ptr<Logic::DiceEdge> GetCurrentEdge() override {
        const auto& edges = _dice->Edges();
        return edges[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(edges.size())))];
    }
    void ShowMultiplier() override {}
    void ShowFired(const std::shared_ptr<Logic::DiceEdge>&) override {}
    engine::Vector3 Position() const override { return {}; }
    void DestroyView() override {
        _link.Reset();
        _dice.reset();
    }

  private:
    std::shared_ptr<Dice> _dice;
    engine::ScopedLink<Logic::IDiceView> _link{this};
    double _moveEnd = 0;
};

struct FakeWallView : Logic::IWallView {
    engine::Vector3 position;
    engine::ScopedLink<Logic::IWallView> link{this};
    engine::Vector3 GetPosition() const override { return position; }
};

struct FakePlayerView : Logic::IPlayerView {
    engine::Vector3 position;
    engine::ScopedLink<Logic::IPlayerView> link{this};
    engine::Vector3 GetPosition() const override { return position; }
    void SetPosition(engine::Vector3 p) override { position = p; }
};

/// Stands in for the presentations of one level: places walls one behind another, pays rewards into
/// the resources service, counts down collapses every frame, makes a view for every dice and fires
/// shots that hit at once.
class FakeLevelViews : public engine::Component {
  public:
    void Bind(Logic::Level* level, tamsel::ResourcesService* resources) {
        _level = level;
        _resources = resources;
        player.link.Bind(level->Player()->ViewLink());
        auto* spawner = level->WallSpawner();
        spawner->OnWallSpawn.Subscribe(
            this, [this](const std::shared_ptr<Wall>& wall, int index) { AddWall(wall, index); });
        for (size_t i = 0; i < spawner->Walls().size(); ++i)
            AddWall(spawner->Walls()[i], static_cast<int>(i));
        auto* dicePlayer = dynamic_cast<Logic::DicePlayer*>(level->Player());
        dicePlayer->SetShootLogic([](std::shared_ptr<Morvane::Weapon> weapon, engine::Vector3,
                                     std::shared_ptr<Logic::Voxel> target) -> engine::Routine<> {
            if (target) target->SetDamage(weapon->Damage(), weapon->Config()->Type);
            co_return;
        });
        dicePlayer->OnAddedDice.Subscribe(this, [this](const std::shared_ptr<Dice>& dice) {
            _diceViews.push_back(std::make_unique<FakeDiceView>(dice));
            dice->InitStartPosition();
        });
    }
    void Unbind() {
        _diceViews.clear();
        _level = nullptr;
    }

    FakePlayerView player;
    std::map<std::string, double> expectedRewards;

  protected:
    void Update() override {
        if (!_level || !_level->WallSpawner()) return;
        for (auto wall : std::vector(_level->WallSpawner()->Walls()))
            for (const auto& voxel : std::vector(wall->Voxels()))
                if (voxel) voxel->Update(engine::Time::DeltaTime());
    }

  private:
    void AddWall(const std::shared_ptr<Wall>& wall, int index) {
        auto view = std::make_unique<FakeWallView>();
        view->position = {0, 0, 10 + WALL_SPACING * static_cast<float>(index)};
        view->link.Bind(wall->ViewLink());
        wall->SetResourcesServive(_resources);
        _wallViews.push_back(std::move(view));
        for (const auto& voxel : wall->Voxels())
            for (const auto& reward : voxel->Config()->RewardResources)
                expectedRewards[reward.Id] += reward.Value;
    }

    Logic::Level* _level = nullptr;
    tamsel::ResourcesService* _resources = nullptr;
    std::vector<std::unique_ptr<FakeWallView>> _wallViews;  // kept past the level: walls may outlive it
    std::vector<std::unique_ptr<FakeDiceView>> _diceViews;
};

}  // namespace testsupport
