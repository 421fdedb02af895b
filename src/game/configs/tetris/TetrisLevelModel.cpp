/*
 * Adds the two block prices to a level. Both overrides call BaseLevelConfig first; without that
 * the inherited part would be neither read nor checked. Zero is accepted for both prices.
 */
#include "game/configs/tetris/TetrisLevelModel.h"

namespace Morvane::Configs {

void TetrisLevelModel::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    BaseLevelConfig::FromJson(json, context);
    FirstBlockPrice = context.Field<int>(json, "FirstBlockPrice", FirstBlockPrice);
    PriceStep = context.Field<int>(json, "PriceStep", PriceStep);
}

void TetrisLevelModel::Validate(engine::AssetContext& context) const {
    BaseLevelConfig::Validate(context);
    if (FirstBlockPrice < 0) context.Problem("FirstBlockPrice", "must not be negative");
    if (PriceStep < 0) context.Problem("PriceStep", "must not be negative");
}

}  // namespace Morvane::Configs
