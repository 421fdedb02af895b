/*
 * Reads one wall entry; Index goes in as its own fallback, and ConstWalls is resolved through
 * context.
 */
#include "game/configs/ConstWall.h"

namespace Morvane::Configs {

void ConstWall::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Index = context.Field<int>(json, "Index", Index);
    ConstWalls = context.Reference<ConstWallConfig>(json, "ConstWalls");
}

}  // namespace Morvane::Configs
