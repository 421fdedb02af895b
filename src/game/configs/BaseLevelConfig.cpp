/*
 * Loads the wall settings that levels have in common, checks them, and finds the fixed layout for
 * a given wall. Reading stores values without judging their ranges. Validation then reports what
 * is out of bounds and compares each fixed layout with the level's own wall count and grid size,
 * so it has to run after the fields are read.
 */
#include "game/configs/BaseLevelConfig.h"

#include <string>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

std::shared_ptr<ConstWallConfig> BaseLevelConfig::GetConstWall(int index) const {
    // Scans in list order. A matching entry may hold a null layout, so a nullptr result does not
    // prove that the index has no entry.
    for (const auto& wall : ConstWalls)
        if (wall.Index == index) return wall.ConstWalls;
    return nullptr;
}

void BaseLevelConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Size = context.Field<int>(json, "Size", Size);
    // An absent GridSize raises no problem during this read; only the range checks in Validate can
    // report it.
    GridSize = ConfigJson::ReadVector2Int(json, "GridSize", context);
    MaxVisibleCount = context.Field<int>(json, "MaxVisibleCount", MaxVisibleCount);
    VoxelScale = context.Field<float>(json, "VoxelScale", VoxelScale);
    Voxels = context.References<VoxelConfig>(json, "Voxels");
    ConstWalls = ConfigJson::ReadInlineList<ConstWall>(json, "ConstWalls", context);
}

void BaseLevelConfig::Validate(engine::AssetContext& context) const {
    if (Size < 1) context.Problem("Size", "a level needs at least one wall");
    if (Size > MAX_WALLS) context.Problem("Size", "more than " + std::to_string(MAX_WALLS) + " walls");
    if (GridSize.x < 1 || GridSize.y < 1) context.Problem("GridSize", "both sizes must be at least 1");
    if (GridSize.x > MAX_GRID_SIDE || GridSize.y > MAX_GRID_SIDE)
        context.Problem("GridSize", "both sizes must be at most " + std::to_string(MAX_GRID_SIDE));
    if (MaxVisibleCount < 1) context.Problem("MaxVisibleCount", "must be at least 1, or no wall ever stands");
    if (MaxVisibleCount > MAX_VISIBLE)
        context.Problem("MaxVisibleCount", "more than " + std::to_string(MAX_VISIBLE) + " walls standing");
    // Written as a negated range so that NaN, which fails both comparisons, is reported as well.
    if (!(VoxelScale >= MIN_VOXEL_SCALE && VoxelScale <= MAX_VOXEL_SCALE))
        context.Problem("VoxelScale", "must be 0.1 to " + std::to_string(int(MAX_VOXEL_SCALE)));
    if (Voxels.empty()) context.Problem("Voxels", "empty; generated walls need a voxel type");
    for (size_t i = 0; i < ConstWalls.size(); ++i) {
        const ConstWall& wall = ConstWalls[i];
        std::string where = "ConstWalls[" + std::to_string(i) + "]";
        // Indices count from 0: with a Size of 5, 0 to 4 pass and 5 is reported.
        if (wall.Index < 0 || wall.Index >= Size)
            context.Problem(where + ".Index", std::to_string(wall.Index) + " is outside the level's " +
                                                  std::to_string(Size) + " walls");
        // The null test must come first, since the next branch dereferences the layout.
        if (wall.ConstWalls == nullptr) {
            context.Problem(where + ".ConstWalls", "missing layout");
        } else if (wall.ConstWalls->GridSize != GridSize) {
            context.Problem(where + ".ConstWalls",
                            "layout is " + std::to_string(wall.ConstWalls->GridSize.x) + " x " +
                                std::to_string(wall.ConstWalls->GridSize.y) + " but the level's walls are " +
                                std::to_string(GridSize.x) + " x " + std::to_string(GridSize.y));
        }
    }
}

}  // namespace Morvane::Configs
