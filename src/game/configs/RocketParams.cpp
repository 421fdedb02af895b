/*
 * Reads and checks one rocket row, running the base class part first and then its own Radius.
 */
#include "game/configs/RocketParams.h"

namespace Morvane::Configs {

void RocketParams::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponParams::FromJson(json, context);
    Radius = context.Field<float>(json, "Radius", Radius);
}

void RocketParams::Validate(engine::AssetContext& context) const {
    WeaponParams::Validate(context);
    // The negated range also catches NaN, which fails both comparisons.
    if (!(Radius >= 0.1f && Radius <= MAX_RADIUS))
        context.Problem("Radius", "must be 0.1 to " + std::to_string(int(MAX_RADIUS)));
}

}  // namespace Morvane::Configs
