/*
 * Loads the laser's rows from the inline "Params" list and picks one by position, where the
 * machinegun matches on DiceNumber instead.
 */
#include "game/configs/LaserWeaponConfig.h"

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

const WeaponParams* LaserWeaponConfig::GetParams(int diceNumber) const {
    return PositionalRow(Params, diceNumber);
}

void LaserWeaponConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponConfig::FromJson(json, context);
    Params = ConfigJson::ReadInlineList<LaserParams>(json, "Params", context);
}

}  // namespace Morvane::Configs
