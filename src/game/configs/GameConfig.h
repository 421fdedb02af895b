#pragma once

#include <memory>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/CardConfig.h"
#include "game/configs/PlayerConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/WeaponType.h"
#include "game/configs/XpConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/dice/DiceUnlock.h"
#include "game/configs/grid/GridConfig.h"

namespace Morvane::Configs {

/// Everything one game type is played from. Loaded once per type and shared read-only.
class GameConfig {
  public:
    /// Asset path of each type's configuration.
    static constexpr const char* DICE_CONFIG_PATH = "dice/GameConfig";
    static constexpr const char* TETRIS_CONFIG_PATH = "tetris/GameConfig";

    /// Level number 1 first.
    std::vector<std::shared_ptr<BaseLevelConfig>> Levels;
    std::shared_ptr<PlayerConfig> Player;
    std::shared_ptr<XpConfig> Xp;
    std::vector<std::shared_ptr<GridConfig>> Grids;
    std::vector<std::shared_ptr<WeaponConfig>> Weapons;
    /// In the order dice are offered and added.
    std::vector<DiceUnlock> Dices;
    /// The card kinds offered on level-up.
    std::vector<std::shared_ptr<CardConfig>> DicesUpgrades;

    /// Levels[(number - 1) mod count]: the list repeats after its last level. A number below 1 gives
    /// the first level. nullptr when there are no levels.
    std::shared_ptr<BaseLevelConfig> GetLevelConfig(int number) const;
    /// The first weapon of that type; nullptr when none.
    std::shared_ptr<WeaponConfig> GetWeapon(WeaponType weaponType) const;
    /// A uniformly random weapon (engine::Random); nullptr when there is none.
    std::shared_ptr<WeaponConfig> GetRandomWeapon() const;
    /// The dice of the first Dices entry driving that weapon; nullptr when none.
    std::shared_ptr<DiceConfig> GetDice(WeaponType weaponType) const;
    /// The first grid of size (x, y), else the first grid; nullptr only when Grids is empty.
    std::shared_ptr<GridConfig> GetGrid(int x, int y) const;
    /// True when a dice of that weapon has LevelComplete < levelNumber. Level numbers below 1 count
    /// as 1, here and in GetUnlockDice.
    bool IsUnlockDice(WeaponType weaponType, int levelNumber) const;
    /// The dice that completing level `levelNumber` unlocks (LevelComplete == levelNumber); nullptr when
    /// none.
    std::shared_ptr<DiceConfig> GetUnlockDice(int levelNumber) const;
    /// The highest value a dice can fire with: its highest face after one upgrade per listed price,
    /// raised within a level by the change card of the biggest Value on every experience threshold,
    /// then doubled on a cell of its own kind. Weapons need a row for every value up to it.
    int HighestDiceValue() const;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
