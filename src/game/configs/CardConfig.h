#pragma once

#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/CardType.h"

namespace Morvane::Configs {

/// A kind of level-up card.
class CardConfig {
  public:
    CardType Type = CardType::Unknown;
    /// Change cards: added to each changed face (truncated to an integer). Cooldown: a percentage.
    float Value = 0;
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
