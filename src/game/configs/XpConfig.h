#pragma once

#include <vector>

#include "engine/core/assets/AssetDatabase.h"

namespace Morvane::Configs {

/// Experience thresholds.
class XpConfig {
  public:
    /// Levels[k]: the experience needed to complete experience level k.
    std::vector<int> Levels;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
