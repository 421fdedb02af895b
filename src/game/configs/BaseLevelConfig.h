#pragma once

#include <memory>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Vector.h"
#include "game/configs/ConstWall.h"
#include "game/configs/ConstWallConfig.h"
#include "game/configs/VoxelConfig.h"

namespace Morvane::Configs {

/// One level's walls. Concrete levels of each game type derive from it and name themselves in "$type".
class BaseLevelConfig {
  public:
    /// Bounds of what a level may ask for: walls per level, voxels per wall side, walls standing.
    static constexpr int MAX_WALLS = 20;
    static constexpr int MAX_GRID_SIDE = 16;
    static constexpr int MAX_VISIBLE = 6;
    /// Smaller voxels than this make a wall of specks that the weapons take ages to find.
    static constexpr float MIN_VOXEL_SCALE = 0.1f;
    static constexpr float MAX_VOXEL_SCALE = 10;

    virtual ~BaseLevelConfig() = default;

    /// Number of walls in the level.
    int Size = 5;
    /// Voxel grid of every wall: x columns, y rows.
    engine::Vector2Int GridSize;
    /// How many walls stand in the scene at the same time.
    int MaxVisibleCount = 0;
    float VoxelScale = 1;
    /// Voxel type of each generated wall, by wall index (cycled).
    std::vector<std::shared_ptr<VoxelConfig>> Voxels;
    std::vector<ConstWall> ConstWalls;

    /// The layout of the first ConstWall whose Index equals `index`; nullptr when none.
    std::shared_ptr<ConstWallConfig> GetConstWall(int index) const;

    virtual void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    virtual void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
