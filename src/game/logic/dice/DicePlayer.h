#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "game/configs/WeaponType.h"
#include "game/logic/Player.h"
#include "game/logic/Weapon.h"

namespace Morvane::Configs {
class DiceLevelConfig;
}

namespace Morvane::Logic {

class Dice;
class Grid;

/// The Dice game's player: the common player plus a grid of weapon cells and the dice rolling on it,
/// at most one per weapon kind, added in configuration order.
class DicePlayer : public Player {
  public:
    /// The grid is the level's PlayerGrid, or the 3 x 3 grid of the game configuration when the level
    /// names none (or is not a Dice level). Dice routines run on `mb`.
    DicePlayer(std::shared_ptr<Configs::GameConfig> gameConfig,
               std::shared_ptr<Configs::DiceLevelConfig> levelConfig,
               std::shared_ptr<DicesUpgrades> dicesUpgrades, engine::Component* mb);
    ~DicePlayer() override;

    const std::shared_ptr<Logic::Grid>& Grid() const { return _grid; }
    const std::vector<std::shared_ptr<Dice>>& Dices() const { return _dices; }
    engine::Vector2Int GridSize() const override;

    /// Called every frame by the level: the player's and every dice's target.
    void SetCurrentWall(std::shared_ptr<Wall> wall);
    /// The shot presentation, handed to every dice now and to each dice added later.
    void SetShootLogic(ShootMethod shootLogic);

    /// Adds a dice of that kind (stored face numbers applied) and takes the kind off the available
    /// list; nothing when the game has no dice of that kind.
    void AddedDice(WeaponType weaponType);
    /// Removes the first dice of that kind; the kind does not become available again.
    void RemoveDice(WeaponType weaponType);
    /// Adds the first available kind; nothing when none is left.
    void AddedNextDice() override;
    /// A uniformly random dice in play; null when there is none.
    std::shared_ptr<Dice> GetRandomDice() const;

    void Start() override;
    /// Stops every dice and releases the grid.
    void Dispose() override;

    /// Raised after a dice was added; its view is made in answer and places it on its first cell.
    engine::Event<const std::shared_ptr<Dice>&> OnAddedDice;

  private:
    engine::Ref<engine::Component> _mb;
    std::shared_ptr<Logic::Grid> _grid;
    std::vector<std::shared_ptr<Dice>> _dices;
    ShootMethod _shootLogic;
};

}  // namespace Morvane::Logic
