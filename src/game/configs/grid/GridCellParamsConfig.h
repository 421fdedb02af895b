#pragma once

#include <memory>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {

/// Look of a grid cell of one weapon kind.
class GridCellParamsConfig {
  public:
    ::Morvane::WeaponType WeaponType = ::Morvane::WeaponType::Unknown;
    std::shared_ptr<MaterialConfig> Material;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
};

}  // namespace Morvane::Configs
