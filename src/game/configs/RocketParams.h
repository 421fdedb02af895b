/*
 * Adds a blast radius to the shared weapon row; Validate reports one above MAX_RADIUS, while
 * FromJson itself does no range check.
 */
#pragma once

#include "game/configs/WeaponParams.h"

namespace Morvane::Configs {

class RocketParams : public WeaponParams {
  public:
    static constexpr float MAX_RADIUS = 100;

    /// Blast radius in scene units.
    float Radius = 1;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
    void Validate(engine::AssetContext& context) const override;
};

}  // namespace Morvane::Configs
