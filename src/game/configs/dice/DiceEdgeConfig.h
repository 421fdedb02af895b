#pragma once

#include <memory>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/dice/DiceUpgradePriceConfig.h"

namespace Morvane::Configs {

/// One face of a dice as configured.
class DiceEdgeConfig {
  public:
    /// The highest number a face may start at or be raised to by upgrades: far from int's end, so that
    /// doubling and adding to a face stay exact.
    static constexpr int MAX_NUMBER = 1000000;

    /// The face's starting number.
    int Number = 1;
    std::shared_ptr<DiceUpgradePriceConfig> Prices;

    /// Price of the next upgrade after `upgrades` bought ones: the price list entry clamped into the
    /// list; 0 without prices. Whether that upgrade is for sale at all is HasUpgrade's answer.
    int GetUpgradePrice(int upgrades) const;
    /// The list prices an upgrade after `upgrades` bought ones: the face is sold no further than its
    /// last price.
    bool HasUpgrade(int upgrades) const;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
};

}  // namespace Morvane::Configs
