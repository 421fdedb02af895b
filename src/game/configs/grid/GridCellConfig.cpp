/*
 * Reads one grid cell's weapon kind, lock flag and price from JSON; the class has no Validate, and
 * GridConfig::Validate checks the values.
 */
#include "game/configs/grid/GridCellConfig.h"

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

void GridCellConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponType = ConfigJson::ReadWeaponType(json, "WeaponType", context);
    IsLocked = context.Field<bool>(json, "IsLocked", IsLocked);
    Price = context.Field<int>(json, "Price", Price);
}

}  // namespace Morvane::Configs
