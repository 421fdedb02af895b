/*
 * Reads the weapon kind and material of one cell look; GridConfig::GetParam later finds the entry
 * by that kind.
 */
#include "game/configs/grid/GridCellParamsConfig.h"

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

void GridCellParamsConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponType = ConfigJson::ReadWeaponType(json, "WeaponType", context);
    Material = context.Reference<MaterialConfig>(json, "Material");
}

}  // namespace Morvane::Configs
