/*
 * Reads and checks one saw row: the shared fields through the base class, then VoxelsBreak.
 */
#include "game/configs/SawParams.h"

namespace Morvane::Configs {

void SawParams::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponParams::FromJson(json, context);
    VoxelsBreak = context.Field<int>(json, "VoxelsBreak", VoxelsBreak);
}

void SawParams::Validate(engine::AssetContext& context) const {
    WeaponParams::Validate(context);
    // Both ends are allowed, so 1 and 1000 pass while 0 and 1001 are reported.
    if (VoxelsBreak < 1 || VoxelsBreak > MAX_VOXELS_BREAK)
        context.Problem("VoxelsBreak", "must be 1 to " + std::to_string(MAX_VOXELS_BREAK));
}

}  // namespace Morvane::Configs
