#pragma once

#include <string>

#include "game/configs/GameSceneConfig.h"

namespace Morvane::Configs {

/// The Dice scene's tuning: the common scene fields and which dice view plays on what board.
class DiceSceneConfig : public GameSceneConfig {
  public:
    static constexpr const char* PATH = "dice/scene/DiceScene";

    /// "NonPhysic" (tweened hops) or "Physic" (thrown by the physics engine).
    std::string DiceView = "NonPhysic";
    float DiceAnimationDuration = 0.7f;
    engine::Vector2 CellSize{1.1f, 1.1f};

    bool PhysicDice() const { return DiceView == "Physic"; }

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context) override;
    void Validate(engine::AssetContext& context) const override;
};

}  // namespace Morvane::Configs
