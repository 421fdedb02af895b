#pragma once

#include "game/configs/WeaponParams.h"

namespace Morvane::Configs {

class SawParams : public WeaponParams {
  public:
    static constexpr int MAX_VOXELS_BREAK = 1000;

    /// Voxel contacts damaged before the blade drops: 2 * VoxelsBreak.
    int VoxelsBreak = 1;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
    void Validate(engine::AssetContext& context) const override;
};

}  // namespace Morvane::Configs
