#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/anim/AnimationCurve.h"
#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/WeaponType.h"
#include "game/configs/tetris/DiceSideStats.h"

namespace Morvane::Tetris::Models {

/// One dice kind of the Tetris game, looked up by its weapon.
class TetrisDiceModel {
  public:
    ::Morvane::WeaponType WeaponType = ::Morvane::WeaponType::Unknown;
    /// Look, picture (sprite name) and name on the card screens.
    std::shared_ptr<Configs::MaterialConfig> Material;
    std::string Icon;
    std::string Title;
    /// Seconds of one jump onto a new side.
    float JumpDuration = 0.5f;
    /// Height multiplier of the jump, in scene units.
    float JumpPower = 4;
    /// Seconds of rest after the shot, and of the dice's pulse when it fires.
    float ShootDuration = 0.3f;
    /// Scale factor of that pulse.
    float ShootScale = 1.3f;
    /// Starting rest after each attack, in seconds.
    float AttackCooldown = 1;
    /// Height profile of the jump over progress 0 … 1.
    engine::AnimationCurve JumpCurve;
    /// The sides with their starting values.
    std::vector<DiceSideStats> StartDiceStats;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Tetris::Models
