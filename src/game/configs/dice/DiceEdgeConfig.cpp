/*
 * Answers what a face's next upgrade costs and whether it is for sale; the clamped price alone
 * does not tell.
 */
#include "game/configs/dice/DiceEdgeConfig.h"

#include <algorithm>

namespace Morvane::Configs {

int DiceEdgeConfig::GetUpgradePrice(int upgrades) const {
    // An empty list must return first: last would be -1, and clamp needs its low bound not above
    // the high one.
    if (Prices == nullptr || Prices->Prices.empty()) return 0;
    int last = static_cast<int>(Prices->Prices.size()) - 1;
    // With prices 10, 20 and 30, upgrades 2 and 5 both give 30, yet HasUpgrade is true only for 2.
    return Prices->Prices[static_cast<size_t>(std::clamp(upgrades, 0, last))];
}

bool DiceEdgeConfig::HasUpgrade(int upgrades) const {
    return Prices != nullptr && upgrades >= 0 && static_cast<size_t>(upgrades) < Prices->Prices.size();
}

void DiceEdgeConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Number = context.Field<int>(json, "Number", Number);
    Prices = context.Reference<DiceUpgradePriceConfig>(json, "Prices");
}

}  // namespace Morvane::Configs
