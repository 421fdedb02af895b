#pragma once

#include "engine/core/assets/AssetDatabase.h"

namespace Morvane::Configs {

/// The player's movement towards the current wall.
class PlayerConfig {
  public:
    static constexpr float MIN_MOVE_SPEED = 0.1f;
    static constexpr float MAX_MOVE_SPEED = 100;
    static constexpr float MAX_STOP_DISTANCE = 100;

    /// Distance along the depth axis at which the player stops in front of the wall.
    float StopDistance = 3;
    /// Stored only; nothing reads it.
    float AttackRadius = 10;
    /// Units per second.
    float MoveSpeed = 4;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
