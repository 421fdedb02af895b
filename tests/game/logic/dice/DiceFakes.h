/*
 * Provides scripted views, a recording shoot method and small configuration builders that let the
 * dice rules run without scenes or assets. A FakeDiceView binds to a dice, answers how long a move
 * lasts and which face is on top, and logs the calls it gets with their times. The ShotRecorder
 * receives the shot that ends a roll and notes the selected weapon row, which with MakeWeapon's
 * rows equals the rolled value. The Make functions build configurations from a few arguments, and
 * MakeGame joins them into a whole game.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "game/configs/CardConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/PlayerConfig.h"
#include "game/configs/WeaponParams.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/dice/DiceUnlock.h"
#include "game/configs/dice/DiceUpgradePriceConfig.h"
#include "game/configs/grid/GridConfig.h"
#include "game/logic/Weapon.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/IDiceView.h"
#include "game/logic/dice/IGridCellView.h"

/// Stand-ins for the Dice game's views and small configurations, for rules tests.
namespace dicefakes {

using Morvane::WeaponType;
namespace Configs = Morvane::Configs;
namespace Logic = Morvane::Logic;

/// A plain component that hosts routines.
class Host : public engine::Component {};

/// A dice view whose moves take `moveSeconds` of scaled time and whose top face is `topEdge` (none
/// when empty). Binds itself like the real view: the link, then InitStartPosition.
class FakeDiceView : public Logic::IDiceView {
  public:
    explicit FakeDiceView(std::shared_ptr<Logic::Dice> dice, std::optional<int> topEdge = 0,
                          float moveSeconds = 0.7f)
        : topEdge(topEdge), moveSeconds(moveSeconds), _dice(std::move(dice)) {
        // The link comes first so that the dice already has its view when InitStartPosition runs.
        _link.Bind(_dice->ViewLink());
        _dice->InitStartPosition();
    }

    void MoveTo(const std::shared_ptr<Logic::GridCell>& cell) override {
        moves.push_back(cell);
        moveTimes.push_back(engine::Time::TimeSinceStart());
        // The end is fixed when the move starts, so changing moveSeconds later affects the next
        // move only. With 0 seconds IsMoved is false at once.
        _moveEnd = engine::Time::TimeSinceStart() + moveSeconds;
    }
    // True while the move is under way. The small margin absorbs rounding in summed frame times,
    // which could otherwise leave the clock a hair short of the end and cost an extra frame.
    bool IsMoved() const override { return engine::Time::TimeSinceStart() + 1e-6 < _moveEnd; }
    std::shared_ptr<Logic::DiceEdge> GetCurrentEdge() override {
        // An empty or out-of-range face reads as null, which is how a test plays a dice whose top
        // face can't be determined.
        if (!topEdge || *topEdge < 0 || *topEdge >= static_cast<int>(_dice->Edges().size())) return nullptr;
        return _dice->Edges()[static_cast<size_t>(*topEdge)];
    }
    void ShowMultiplier() override { ++multiplierShows; }
    void ShowFired(const std::shared_ptr<Logic::DiceEdge>& edge) override {
        // The time is kept so that tests can check the mark falls together with the shot.
        fired.push_back({engine::Time::TimeSinceStart(), edge});
    }
    engine::Vector3 Position() const override { return position; }
    void DestroyView() override {
        destroyed = true;
        // Dropping the link makes the dice's View() null, while this object lives on for the test
        // to inspect.
        _link.Reset();
    }

    // Public so that a test may change the top face or the move time between rolls.
    std::optional<int> topEdge;
    float moveSeconds;
    engine::Vector3 position{1, 2, 3};
    // Runs parallel to moveTimes: entry i of both belongs to the same move. A null cell would be
    // recorded too.
    std::vector<std::shared_ptr<Logic::GridCell>> moves;
    std::vector<double> moveTimes;
    int multiplierShows = 0;
    struct Fired {
        double time;
        std::shared_ptr<Logic::DiceEdge> edge;
    };
    /// Faces marked as they fired, in order.
    std::vector<Fired> fired;
    bool destroyed = false;

  private:
    // Shared ownership: a dice lives at least as long as a view on it, even after its player has
    // let go of it.
    std::shared_ptr<Logic::Dice> _dice;
    // Declared after _dice and so destroyed before it; the link is gone while the dice it points
    // into still exists.
    engine::ScopedLink<Logic::IDiceView> _link{this};
    double _moveEnd = 0;
};

class FakeGridCellView : public Logic::IGridCellView {
  public:
    void SetSelected(bool value) override { selected = value; }
    engine::Vector3 CenterPosition() const override { return center; }

    bool selected = false;
    engine::Vector3 center;
    // Unlike the dice view, this one doesn't bind itself; the owner ties it to a cell's ViewLink.
    engine::ScopedLink<Logic::IGridCellView> link{this};
};

/// A shoot method that records each projectile and ends at once.
struct ShotRecorder {
    struct Shot {
        double time;
        std::shared_ptr<Morvane::Weapon> weapon;
        /// DiceNumber of the weapon's selected row: the dice value with MakeWeapon's rows.
        int diceNumber;
        engine::Vector3 position;
    };

    // The returned method captures this recorder by address, so the recorder has to stay in place
    // and outlive any use of the method.
    Morvane::ShootMethod Method() {
        return [this](std::shared_ptr<Morvane::Weapon> weapon, engine::Vector3 position,
                      std::shared_ptr<Logic::Voxel>) {
            const auto* row = weapon->CurrentParams();
            // Recorded when the method is called, before the returned routine does anything. A
            // weapon with no selected row gives -1, which can't be mistaken for a row from
            // MakeWeapon.
            shots.push_back({engine::Time::TimeSinceStart(), weapon, row ? row->DiceNumber : -1, position});
            return Done();
        };
    }
    // Finishes without waiting for anything, so a shot adds no time of its own and the dice's next
    // wait can be measured from the shot.
    static engine::Routine<> Done() { co_return; }

    std::vector<Shot> shots;
};

/// A weapon whose row for dice value n (1 … 40) has DiceNumber n and fires one projectile.
inline std::shared_ptr<Configs::WeaponConfig> MakeWeapon(WeaponType type) {
    auto weapon = std::make_shared<Configs::MachinegunWeaponConfig>();
    weapon->Type = type;
    weapon->Icon = "weapon" + std::to_string(static_cast<int>(type));
    // Forty rows cover a doubled six with plenty of room. A value of 6 selects row 6, so a
    // recorded diceNumber reads as the value rolled; larger values end at row 40.
    for (int n = 1; n <= 40; ++n) {
        Configs::MachinegunParams row;
        row.DiceNumber = n;
        row.CountBullets = 1;
        weapon->Params.push_back(row);
    }
    return weapon;
}

inline std::shared_ptr<Configs::DiceConfig> MakeDice(
    WeaponType type, std::vector<int> numbers = {1, 2, 3, 4, 5, 6},
    std::shared_ptr<Configs::DiceUpgradePriceConfig> prices = nullptr) {
    auto dice = std::make_shared<Configs::DiceConfig>();
    dice->WeaponType = type;
    dice->Title = "dice" + std::to_string(static_cast<int>(type));
    dice->Icon = "diceIcon" + std::to_string(static_cast<int>(type));
    for (int number : numbers) {
        Configs::DiceEdgeConfig edge;
        edge.Number = number;
        // The faces share one price object, and null means no prices are given.
        edge.Prices = prices;
        dice->Edges.push_back(edge);
    }
    return dice;
}

// Tests fill this by position, as in {WeaponType::Laser, true, 10}, so the order of the fields
// matters.
struct CellSetup {
    WeaponType weapon;
    bool locked = false;
    int price = 0;
};

/// A grid of `columns` x `rows` with the cells given row by row and look parameters for every kind.
inline std::shared_ptr<Configs::GridConfig> MakeGrid(int columns, int rows,
                                                     const std::vector<CellSetup>& cells) {
    auto grid = std::make_shared<Configs::GridConfig>();
    grid->GridSize = {columns, rows};
    // The number of cells isn't compared with columns × rows; the caller has to pass matching
    // values.
    for (const auto& setup : cells) {
        Configs::GridCellConfig cell;
        cell.WeaponType = setup.weapon;
        cell.IsLocked = setup.locked;
        cell.Price = setup.price;
        grid->Cells.push_back(cell);
    }
    // Look parameters are added for the four kinds whatever the cells hold, so a grid can be built
    // with any of them.
    for (WeaponType type : {WeaponType::Machinegun, WeaponType::Saw, WeaponType::Laser, WeaponType::Rocket}) {
        Configs::GridCellParamsConfig params;
        params.WeaponType = type;
        grid->Params.push_back(params);
    }
    return grid;
}

/// A game with a weapon of every kind, the given grids and the dice unlocked after the given levels.
inline std::shared_ptr<Configs::GameConfig> MakeGame(
    const std::vector<std::pair<WeaponType, int>>& dices,
    std::vector<std::shared_ptr<Configs::GridConfig>> grids = {},
    std::shared_ptr<Configs::DiceUpgradePriceConfig> prices = nullptr) {
    auto game = std::make_shared<Configs::GameConfig>();
    game->Player = std::make_shared<Configs::PlayerConfig>();
    for (WeaponType type : {WeaponType::Machinegun, WeaponType::Saw, WeaponType::Laser, WeaponType::Rocket})
        game->Weapons.push_back(MakeWeapon(type));
    // The given order is kept, and it matters: the player offers its next dice in this order.
    for (const auto& [type, levelComplete] : dices) {
        Configs::DiceUnlock unlock;
        unlock.LevelComplete = levelComplete;
        // Each dice gets its own configuration with faces 1 to 6, while the price object is shared
        // between them.
        unlock.Dice = MakeDice(type, {1, 2, 3, 4, 5, 6}, prices);
        game->Dices.push_back(unlock);
    }
    game->Grids = std::move(grids);
    return game;
}

// The meaning of `value` depends on the type: points added to a face for the change cards, percent
// off the delay for Cooldown. MinDelay keeps its default, so a test that needs a floor sets it
// afterwards.
inline std::shared_ptr<Configs::CardConfig> MakeCard(Configs::CardType type, float value = 1,
                                                     float weight = 1) {
    auto card = std::make_shared<Configs::CardConfig>();
    card->Type = type;
    card->Value = value;
    card->Weight = weight;
    card->Icon = "card" + std::to_string(static_cast<int>(type));
    return card;
}

}  // namespace dicefakes
