#include "game/configs/PlayerConfig.h"

namespace Morvane::Configs {

void PlayerConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    StopDistance = context.Field<float>(json, "StopDistance", StopDistance);
    AttackRadius = context.Field<float>(json, "AttackRadius", AttackRadius);
    MoveSpeed = context.Field<float>(json, "MoveSpeed", MoveSpeed);
}

void PlayerConfig::Validate(engine::AssetContext& context) const {
    if (MoveSpeed <= 0) context.Problem("MoveSpeed", "must be positive, or the player never reaches a wall");
    if (StopDistance < 0) context.Problem("StopDistance", "must not be negative");
}

}  // namespace Morvane::Configs
