#pragma once

#include <vector>

#include "engine/core/assets/AssetDatabase.h"

namespace Morvane::Configs {

/// Coin prices of a face's upgrades; shareable between faces.
class DiceUpgradePriceConfig {
  public:
    /// Prices[k]: the price of the (k+1)-th upgrade, rising with k; a face is sold no more upgrades than
    /// the list has.
    std::vector<int> Prices;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
