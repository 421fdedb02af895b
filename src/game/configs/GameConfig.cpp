/*
 * Answers the game's questions about its content: which level, weapon, grid or dice applies, which
 * dice a level unlocks, and how high a dice value can climb. FromJson fills the lists and Validate
 * then reports missing essentials. The queries are linear scans over those lists, so where entries
 * duplicate each other the earlier one in the file wins.
 */
#include "game/configs/GameConfig.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "game/configs/ConfigJson.h"
#include "game/configs/ConfigTypes.h"

namespace Morvane::Configs {

namespace {

// Loading a file that names its record in "$type" needs the names registered before any load.
const bool TYPES_REGISTERED = (RegisterConfigTypes(), true);

}  // namespace

std::shared_ptr<BaseLevelConfig> GameConfig::GetLevelConfig(int number) const {
    // Also keeps the modulo below from dividing by zero.
    if (Levels.empty()) return nullptr;
    if (number < 1) return Levels.front();
    // With 3 levels, number 3 gives index 2 and number 4 wraps to index 0.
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
    // An entry with LevelComplete 0 is therefore unlocked from the start, since 0 < 1 holds for
    // the lowest level number. One with LevelComplete 2 becomes available at level 3.
    levelNumber = std::max(levelNumber, 1);
    for (const auto& unlock : Dices)
        if (unlock.Dice != nullptr && unlock.Dice->WeaponType == weaponType &&
            unlock.LevelComplete < levelNumber)
            return true;
    return false;
}

std::shared_ptr<DiceConfig> GameConfig::GetUnlockDice(int levelNumber) const {
    // Clamping to 1 means an entry with LevelComplete 0 is not announced as a reward here;
    // IsUnlockDice already counts it as owned.
    levelNumber = std::max(levelNumber, 1);
    for (const auto& unlock : Dices)
        if (unlock.LevelComplete == levelNumber) return unlock.Dice;
    return nullptr;
}

// An upper bound, not a simulation: the best face and the best card are found separately and then
// combined. A face of 6 with 3 prices reaches 9; with 10 experience levels and a best change card
// of 2 the result is 2 * (9 + 10 * 2) = 58.
int GameConfig::HighestDiceValue() const {
    long long face = 0;
    for (const auto& unlock : Dices) {
        if (!unlock.Dice) continue;
        for (const auto& edge : unlock.Dice->Edges) {
            // An edge without a price list cannot be upgraded and counts at its plain Number.
            long long upgrades = edge.Prices ? static_cast<long long>(edge.Prices->Prices.size()) : 0;
            face = std::max(face, edge.Number + upgrades);
        }
    }
    long long cardGain = 0;
    for (const auto& card : DicesUpgrades) {
        bool changes =
            card && (card->Type == CardType::ChangeOneSide || card->Type == CardType::ChangeTwoSides ||
                     card->Type == CardType::ChangeThreeSides);
        // Starting from 0, a change card with a negative Value cannot lower the bound.
        if (changes) cardGain = std::max(cardGain, static_cast<long long>(card->Value));
    }
    long long levelUps = Xp ? static_cast<long long>(Xp->Levels.size()) : 0;
    long long highest = 2 * (face + levelUps * cardGain);
    // The sum is kept in long long so that large content values are capped at the int maximum
    // instead of overflowing.
    return static_cast<int>(std::clamp<long long>(highest, 0, std::numeric_limits<int>::max()));
}

void GameConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    (void)TYPES_REGISTERED;
    Levels = context.References<BaseLevelConfig>(json, "Levels");
    Player = context.Reference<PlayerConfig>(json, "Player");
    Xp = context.Reference<XpConfig>(json, "Xp");
    Grids = context.References<GridConfig>(json, "Grids");
    Weapons = context.References<WeaponConfig>(json, "Weapons");
    // Unlock entries are written inside this file, while the other fields refer to records of
    // their own.
    Dices = ConfigJson::ReadInlineList<DiceUnlock>(json, "Dices", context);
    DicesUpgrades = context.References<CardConfig>(json, "DicesUpgrades");
}

void GameConfig::Validate(engine::AssetContext& context) const {
    // Only these three are required here; with no weapons, grids or dice the lookups above return
    // nullptr.
    if (Levels.empty()) context.Problem("Levels", "empty; the game needs at least one level");
    if (Player == nullptr) context.Problem("Player", "missing");
    if (Xp == nullptr) context.Problem("Xp", "missing");
}

}  // namespace Morvane::Configs
