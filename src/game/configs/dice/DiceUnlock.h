#pragma once

#include <memory>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/dice/DiceConfig.h"

namespace Morvane::Configs {

/// A dice kind and the completed level after which it is available: it plays in level numbers
/// greater than LevelComplete.
class DiceUnlock {
  public:
    int LevelComplete = 0;
    std::shared_ptr<DiceConfig> Dice;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
};

}  // namespace Morvane::Configs
