/*
 * Reads which dice kind is unlocked and after which completed level.
 */
#include "game/configs/dice/DiceUnlock.h"

namespace Morvane::Configs {

void DiceUnlock::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    LevelComplete = context.Field<int>(json, "LevelComplete", LevelComplete);
    Dice = context.Reference<DiceConfig>(json, "Dice");
    // Reports only an absent key; a null result with the key present adds nothing here.
    if (Dice == nullptr && !json.contains("Dice")) context.Problem("Dice", "missing");
}

}  // namespace Morvane::Configs
