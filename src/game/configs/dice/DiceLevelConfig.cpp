/*
 * Reads the base level fields and then the reference to the player's grid for this level.
 */
#include "game/configs/dice/DiceLevelConfig.h"

namespace Morvane::Configs {

void DiceLevelConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    BaseLevelConfig::FromJson(json, context);
    PlayerGrid = context.Reference<GridConfig>(json, "PlayerGrid");
}

}  // namespace Morvane::Configs
