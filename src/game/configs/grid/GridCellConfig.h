#pragma once

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {

/// One cell of a player grid.
class GridCellConfig {
  public:
    ::Morvane::WeaponType WeaponType = ::Morvane::WeaponType::Unknown;
    bool IsLocked = false;
    /// Coins of the running level needed to unlock the cell.
    int Price = 0;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
};

}  // namespace Morvane::Configs
