/*
 * Reads the shared weapon fields and then the saw rows; with three rows, dice value 2 picks the
 * second and 7 the third.
 */
#include "game/configs/SawWeaponConfig.h"

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

const WeaponParams* SawWeaponConfig::GetParams(int diceNumber) const {
    return PositionalRow(Params, diceNumber);
}

void SawWeaponConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponConfig::FromJson(json, context);
    Params = ConfigJson::ReadInlineList<SawParams>(json, "Params", context);
}

}  // namespace Morvane::Configs
