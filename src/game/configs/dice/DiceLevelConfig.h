#pragma once

#include <memory>

#include "game/configs/BaseLevelConfig.h"
#include "game/configs/grid/GridConfig.h"

namespace Morvane::Configs {

/// A level of the Dice game.
class DiceLevelConfig : public BaseLevelConfig {
  public:
    /// The player's grid in this level; nullptr means the 3 x 3 grid of GameConfig.Grids.
    std::shared_ptr<GridConfig> PlayerGrid;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
};

}  // namespace Morvane::Configs
