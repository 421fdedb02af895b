/*
 * Reads a wall layout and checks that its voxel list fills the grid; the checks report through
 * context and change nothing.
 */
#include "game/configs/ConstWallConfig.h"

#include <string>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

void ConstWallConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    GridSize = ConfigJson::ReadVector2Int(json, "GridSize", context);
    Voxels = context.References<VoxelConfig>(json, "Voxels");
    VoxelsVariants = context.References<VoxelConfig>(json, "VoxelsVariants");
    Weights = ConfigJson::ReadIntList(json, "Weights", context);
}

// The count is compared only when both sizes are positive, so the casts to size_t never see a
// negative number. A 3 x 4 grid needs 12 entries; with 11 the line reads "11 entries for a 3 x 4
// grid".
void ConstWallConfig::Validate(engine::AssetContext& context) const {
    if (GridSize.x < 1 || GridSize.y < 1) context.Problem("GridSize", "both sizes must be at least 1");
    if (Voxels.empty()) {
        context.Problem("Voxels", "empty; every cell needs a voxel type");
    } else if (GridSize.x > 0 && GridSize.y > 0 &&
               Voxels.size() != static_cast<size_t>(GridSize.x) * static_cast<size_t>(GridSize.y)) {
        context.Problem("Voxels", std::to_string(Voxels.size()) + " entries for a " +
                                      std::to_string(GridSize.x) + " x " + std::to_string(GridSize.y) +
                                      " grid");
    }
}

}  // namespace Morvane::Configs
