/*
 * Reads a machinegun row, which consists of the WeaponParams fields alone.
 */
#include "game/configs/MachinegunParams.h"

namespace Morvane::Configs {

void MachinegunParams::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponParams::FromJson(json, context);
}

}  // namespace Morvane::Configs
