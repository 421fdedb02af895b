#pragma once

#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/CardType.h"

namespace Morvane::Configs {

/// A kind of level-up card.
class CardConfig {
  public:
    /// Largest MinDelay the content may give, in seconds: the dice's own wait between rolls.
    static constexpr float MAX_MIN_DELAY = 2.0f;
    static constexpr float MAX_WEIGHT = 1000000;
    static constexpr float MAX_FACE_CHANGE = 1000;

    CardType Type = CardType::Unknown;
    /// Change cards: added to each changed face (truncated to an integer). Cooldown: a percentage.
    float Value = 0;
    /// Cooldown: seconds below which the card never shortens a dice's wait; required, in
    /// (0, MAX_MIN_DELAY]. Not read by other kinds.
    float MinDelay = 0;
    /// Relative chance of being drawn.
    float Weight = 1;
    /// Sprite name.
    std::string Icon;
    std::string Title;
    std::string Description;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
