#pragma once

#include <memory>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Vector.h"
#include "game/configs/VoxelConfig.h"

namespace Morvane::Configs {

/// A hand-made wall layout: one voxel type per cell, column by column.
class ConstWallConfig {
  public:
    engine::Vector2Int GridSize;
    std::vector<std::shared_ptr<VoxelConfig>> Voxels;
    /// Authoring palette and weights; nothing reads them at run time.
    std::vector<std::shared_ptr<VoxelConfig>> VoxelsVariants;
    std::vector<int> Weights;

    /// Position in Voxels of the cell in column i, row j: j + i * GridSize.y.
    int GetVoxelIndex(int i, int j) const { return j + i * GridSize.y; }

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
