/*
 * Loads the machinegun's rows and finds the one for a dice value.
 */
#include "game/configs/MachinegunWeaponConfig.h"

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

const WeaponParams* MachinegunWeaponConfig::GetParams(int diceNumber) const {
    if (Params.empty()) return nullptr;
    // With rows for 1, 2 and 3, value 5 gets row 3. The returned pointer refers into Params and
    // dangles once that list changes.
    for (const auto& row : Params)
        if (row.DiceNumber == diceNumber) return &row;
    return &Params.back();
}

void MachinegunWeaponConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponConfig::FromJson(json, context);
    Params = ConfigJson::ReadInlineList<MachinegunParams>(json, "Params", context);
}

}  // namespace Morvane::Configs
