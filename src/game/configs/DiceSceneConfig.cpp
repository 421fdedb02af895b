/*
 * Extends GameSceneConfig with the settings of the dice scene; reading and validating both run the
 * base class step first and then handle the added fields.
 */
#include "game/configs/DiceSceneConfig.h"

namespace Morvane::Configs {

void DiceSceneConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    GameSceneConfig::FromJson(json, context);
    DiceView = context.Field<std::string>(json, "DiceView", DiceView);
    DiceAnimationDuration = context.Field<float>(json, "DiceAnimationDuration", DiceAnimationDuration);
    CellSize = ReadVector2(json, "CellSize", context, CellSize);
}

void DiceSceneConfig::Validate(engine::AssetContext& context) const {
    GameSceneConfig::Validate(context);
    if (DiceView != "NonPhysic" && DiceView != "Physic")
        context.Problem("DiceView", "must be \"NonPhysic\" or \"Physic\"");
    // The range is negated so that NaN, which fails every comparison, is reported too; both limits
    // are allowed values. CellSize below follows the same pattern.
    if (!(DiceAnimationDuration >= 0.05f && DiceAnimationDuration <= 5))
        context.Problem("DiceAnimationDuration", "must be 0.05 to 5 seconds");
    if (!(CellSize.x >= 0.5f && CellSize.x <= 5 && CellSize.y >= 0.5f && CellSize.y <= 5))
        context.Problem("CellSize", "each spacing must be 0.5 to 5");
}

}  // namespace Morvane::Configs
