#include "game/configs/RocketParams.h"

namespace Morvane::Configs {

void RocketParams::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponParams::FromJson(json, context);
    Radius = context.Field<float>(json, "Radius", Radius);
}

void RocketParams::Validate(engine::AssetContext& context) const {
    WeaponParams::Validate(context);
    if (!(Radius > 0 && Radius <= MAX_RADIUS))
        context.Problem("Radius", "must be more than 0 and at most " + std::to_string(int(MAX_RADIUS)));
}

}  // namespace Morvane::Configs
