/*
 * Gives the machinegun its own row type without adding fields to WeaponParams.
 */
#pragma once

#include "game/configs/WeaponParams.h"

namespace Morvane::Configs {

class MachinegunParams : public WeaponParams {
  public:
    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
};

}  // namespace Morvane::Configs
