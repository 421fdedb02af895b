#pragma once

#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Vector.h"
#include "game/configs/WeaponType.h"
#include "game/configs/grid/GridCellConfig.h"
#include "game/configs/grid/GridCellParamsConfig.h"

namespace Morvane::Configs {

/// A player grid of the Dice game.
class GridConfig {
  public:
    static constexpr int MAX_SIDE = 8;
    static constexpr int MAX_PRICE = 1000000000;

    /// Columns x, rows y.
    engine::Vector2Int GridSize;
    /// Row by row: entry i is column i % x, row i / x.
    std::vector<GridCellConfig> Cells;
    /// Must cover every weapon kind that Cells use.
    std::vector<GridCellParamsConfig> Params;

    /// The first Params entry of that kind; nullptr when none. Lives as long as this configuration.
    const GridCellParamsConfig* GetParam(WeaponType type) const;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
