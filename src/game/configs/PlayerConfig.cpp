/*
 * Reads the player's movement numbers, keeping the class defaults for absent keys, and reports
 * those outside their limits.
 */
#include "game/configs/PlayerConfig.h"

namespace Morvane::Configs {

void PlayerConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    StopDistance = context.Field<float>(json, "StopDistance", StopDistance);
    AttackRadius = context.Field<float>(json, "AttackRadius", AttackRadius);
    MoveSpeed = context.Field<float>(json, "MoveSpeed", MoveSpeed);
}

void PlayerConfig::Validate(engine::AssetContext& context) const {
    // The minimum is above zero because a speed of 0 would never close the distance. The negated
    // form also catches NaN.
    if (!(MoveSpeed >= MIN_MOVE_SPEED && MoveSpeed <= MAX_MOVE_SPEED))
        context.Problem("MoveSpeed",
                        "must be 0.1 to 100 units per second; slower, the player never reaches a wall");
    if (!(StopDistance >= 0 && StopDistance <= MAX_STOP_DISTANCE))
        context.Problem("StopDistance", "must be 0 to 100");
    // Shares the stop distance's upper limit, so both range from 0 to 100 inclusive.
    if (!(AttackRadius >= 0 && AttackRadius <= MAX_STOP_DISTANCE))
        context.Problem("AttackRadius", "must be 0 to 100");
}

}  // namespace Morvane::Configs
