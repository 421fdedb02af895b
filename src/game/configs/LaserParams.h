#pragma once

#include "game/configs/WeaponParams.h"

namespace Morvane::Configs {

class LaserParams : public WeaponParams {
  public:
    /// How many of the beam's hits are damaged per tick.
    int VoxelsBreak = 1;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
    void Validate(engine::AssetContext& context) const override;
};

}  // namespace Morvane::Configs
