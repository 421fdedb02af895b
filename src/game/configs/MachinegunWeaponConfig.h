#pragma once

#include <vector>

#include "game/configs/MachinegunParams.h"
#include "game/configs/WeaponConfig.h"

namespace Morvane::Configs {

/// Rows are looked up by DiceNumber; a value no row names takes the last row.
class MachinegunWeaponConfig : public WeaponConfig {
  public:
    std::vector<MachinegunParams> Params;

    using WeaponConfig::GetParams;
    const WeaponParams* GetParams(int diceNumber) const override;
    std::vector<const WeaponParams*> AllParams() const override { return RowPointers(Params); }

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
};

}  // namespace Morvane::Configs
