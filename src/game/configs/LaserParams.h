#pragma once

#include "game/configs/WeaponParams.h"

namespace Morvane::Configs {

class LaserParams : public WeaponParams {
  public:
    static constexpr int MAX_VOXELS_BREAK = 1000;

    /// How many of the beam's hits are damaged per tick.
    int VoxelsBreak = 1;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
    void Validate(engine::AssetContext& context) const override;
};

}  // namespace Morvane::Configs
