#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "framework/services/ResourceData.h"
#include "game/configs/MaterialConfig.h"

namespace Morvane::Configs {

/// A voxel type: health, looks and what destroying one pays.
class VoxelConfig {
  public:
    static constexpr int MAX_HEALTH = 100000;
    static constexpr int MAX_GRID_SIZE_PARTS = 6;
    static constexpr float MIN_SCALE_PARTS = 0.01f;
    static constexpr float MAX_SCALE_PARTS = 10;
    static constexpr double MAX_REWARD = 1000000;

    int Health = 1;
    std::vector<std::shared_ptr<MaterialConfig>> VoxelsMaterials;
    std::vector<std::shared_ptr<MaterialConfig>> PartsMaterials;
    /// Debris pieces per edge when the voxel breaks.
    int GridSizeParts = 2;
    float ScaleParts = 0.5f;
    /// Paid per destroyed voxel; the ids the game reacts to are "coinInLevel" and "xp".
    std::vector<tamsel::ResourceData> RewardResources;

    /// A uniformly random entry of VoxelsMaterials; nullptr when there is none.
    std::shared_ptr<MaterialConfig> VoxelMaterial() const;
    /// A uniformly random entry of PartsMaterials; nullptr when there is none.
    std::shared_ptr<MaterialConfig> PartMaterial() const;
    /// The amount of RewardResources with that id (summed over repeated entries); 0 when absent.
    double GetReward(const std::string& id) const;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
