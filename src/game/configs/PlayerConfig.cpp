#include "game/configs/PlayerConfig.h"

namespace Morvane::Configs {

void PlayerConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    StopDistance = context.Field<float>(json, "StopDistance", StopDistance);
    AttackRadius = context.Field<float>(json, "AttackRadius", AttackRadius);
    MoveSpeed = context.Field<float>(json, "MoveSpeed", MoveSpeed);
}

void PlayerConfig::Validate(engine::AssetContext& context) const {
    if (!(MoveSpeed > 0))
        context.Problem("MoveSpeed", "must be positive, or the player never reaches a wall");
    else if (!(MoveSpeed <= MAX_MOVE_SPEED))
        context.Problem("MoveSpeed", "must be at most 100 units per second");
    if (!(StopDistance >= 0 && StopDistance <= MAX_STOP_DISTANCE))
        context.Problem("StopDistance", "must be 0 to 100");
}

}  // namespace Morvane::Configs
