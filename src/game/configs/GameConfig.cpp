#include "game/configs/GameConfig.h"

#include "engine/core/Random.h"
#include "game/configs/ConfigJson.h"
#include "game/configs/ConfigTypes.h"

namespace Morvane::Configs {

namespace {

// Loading a file that names its record in "$type" needs the names registered before any load.
const bool TYPES_REGISTERED = (RegisterConfigTypes(), true);

}  // namespace

std::shared_ptr<BaseLevelConfig> GameConfig::GetLevelConfig(int number) const {
    if (Levels.empty()) return nullptr;
    if (number < 1) return Levels.front();
    return Levels[static_cast<size_t>(number - 1) % Levels.size()];
}

std::shared_ptr<WeaponConfig> GameConfig::GetWeapon(WeaponType weaponType) const {
    for (const auto& weapon : Weapons)
        if (weapon->Type == weaponType) return weapon;
    return nullptr;
}

std::shared_ptr<WeaponConfig> GameConfig::GetRandomWeapon() const {
    if (Weapons.empty()) return nullptr;
    return Weapons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Weapons.size())))];
}

std::shared_ptr<DiceConfig> GameConfig::GetDice(WeaponType weaponType) const {
    for (const auto& unlock : Dices)
        if (unlock.Dice != nullptr && unlock.Dice->WeaponType == weaponType) return unlock.Dice;
    return nullptr;
}

std::shared_ptr<GridConfig> GameConfig::GetGrid(int x, int y) const {
    for (const auto& grid : Grids)
        if (grid->GridSize.x == x && grid->GridSize.y == y) return grid;
    return Grids.empty() ? nullptr : Grids.front();
}

bool GameConfig::IsUnlockDice(WeaponType weaponType, int levelNumber) const {
    for (const auto& unlock : Dices)
        if (unlock.Dice != nullptr && unlock.Dice->WeaponType == weaponType &&
            unlock.LevelComplete < levelNumber)
            return true;
    return false;
}

std::shared_ptr<DiceConfig> GameConfig::GetUnlockDice(int levelNumber) const {
    for (const auto& unlock : Dices)
        if (unlock.LevelComplete == levelNumber) return unlock.Dice;
    return nullptr;
}

void GameConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    (void)TYPES_REGISTERED;
    Levels = context.References<BaseLevelConfig>(json, "Levels");
    Player = context.Reference<PlayerConfig>(json, "Player");
    Xp = context.Reference<XpConfig>(json, "Xp");
    Grids = context.References<GridConfig>(json, "Grids");
    Weapons = context.References<WeaponConfig>(json, "Weapons");
    Dices = ConfigJson::ReadInlineList<DiceUnlock>(json, "Dices", context);
    DicesUpgrades = context.References<CardConfig>(json, "DicesUpgrades");
}

void GameConfig::Validate(engine::AssetContext& context) const {
    if (Levels.empty()) context.Problem("Levels", "empty; the game needs at least one level");
    if (Player == nullptr) context.Problem("Player", "missing");
    if (Xp == nullptr) context.Problem("Xp", "missing");
}

}  // namespace Morvane::Configs
