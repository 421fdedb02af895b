#pragma once

#include <vector>

#include "game/configs/RocketParams.h"
#include "game/configs/WeaponConfig.h"

namespace Morvane::Configs {

/// Rows are positional: dice value 1 takes the first row, values past the end take the last.
class RocketWeaponConfig : public WeaponConfig {
  public:
    std::vector<RocketParams> Params;

    using WeaponConfig::GetParams;
    const WeaponParams* GetParams(int diceNumber) const override;
    std::vector<const WeaponParams*> AllParams() const override { return RowPointers(Params); }

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
};

}  // namespace Morvane::Configs
