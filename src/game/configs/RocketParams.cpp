#include "game/configs/RocketParams.h"

namespace Morvane::Configs {

void RocketParams::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponParams::FromJson(json, context);
    Radius = context.Field<float>(json, "Radius", Radius);
}

void RocketParams::Validate(engine::AssetContext& context) const {
    WeaponParams::Validate(context);
    if (Radius <= 0) context.Problem("Radius", "must be positive");
}

}  // namespace Morvane::Configs
