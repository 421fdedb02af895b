/*
 * Reads the shared weapon fields and then the rocket rows, from which a dice value picks by
 * position, not by DiceNumber.
 */
#include "game/configs/RocketWeaponConfig.h"

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

const WeaponParams* RocketWeaponConfig::GetParams(int diceNumber) const {
    return PositionalRow(Params, diceNumber);
}

void RocketWeaponConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponConfig::FromJson(json, context);
    Params = ConfigJson::ReadInlineList<RocketParams>(json, "Params", context);
}

}  // namespace Morvane::Configs
