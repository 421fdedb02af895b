/*
 * Adds the laser's voxel count to the common weapon row. Both methods run the base class first, so
 * the shared fields are read and checked too.
 */
#include "game/configs/LaserParams.h"

namespace Morvane::Configs {

void LaserParams::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponParams::FromJson(json, context);
    VoxelsBreak = context.Field<int>(json, "VoxelsBreak", VoxelsBreak);
}

void LaserParams::Validate(engine::AssetContext& context) const {
    WeaponParams::Validate(context);
    if (VoxelsBreak < 1) context.Problem("VoxelsBreak", "must be at least 1");
}

}  // namespace Morvane::Configs
