#pragma once

#include "game/configs/BaseLevelConfig.h"

namespace Morvane::Configs {

/// A Tetris level: its walls and its block prices.
class TetrisLevelModel : public BaseLevelConfig {
  public:
    /// Coins for the first block bought in the level.
    int FirstBlockPrice = 0;
    /// Coins each further purchase adds to the price.
    int PriceStep = 0;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
    void Validate(engine::AssetContext& context) const override;
};

}  // namespace Morvane::Configs
