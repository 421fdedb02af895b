#include "game/configs/dice/DiceUpgradePriceConfig.h"

#include <string>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

void DiceUpgradePriceConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Prices = ConfigJson::ReadIntList(json, "Prices", context);
}

void DiceUpgradePriceConfig::Validate(engine::AssetContext& context) const {
    for (size_t i = 0; i < Prices.size(); ++i) {
        if (Prices[i] < 0) context.Problem("Prices[" + std::to_string(i) + "]", "must not be negative");
        // Every tier costs more than the one before, so the list never sells the same step twice.
        if (i > 0 && Prices[i] <= Prices[i - 1])
            context.Problem("Prices[" + std::to_string(i) + "]", "must be above Prices[" +
                                                                     std::to_string(i - 1) + "] (" +
                                                                     std::to_string(Prices[i - 1]) + ")");
    }
}

}  // namespace Morvane::Configs
