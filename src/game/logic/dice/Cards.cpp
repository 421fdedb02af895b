/*
 * Holds one level's card kinds and draws among them by walking a running sum of weights; nulls are
 * removed on construction because the other methods dereference entries unchecked.
 */
#include "game/logic/dice/Cards.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/extensions/ListExtensions.h"

namespace Morvane::Logic {

Cards::Cards(std::vector<std::shared_ptr<Configs::CardConfig>> configs) : _configs(std::move(configs)) {
    std::erase(_configs, nullptr);
}

void Cards::RemoveUpgrade(Configs::CardType type) {
    std::erase_if(_configs, [type](const auto& config) { return config->Type == type; });
}

std::shared_ptr<Configs::CardConfig> Cards::GetRandomUpgrade() const {
    float total = 0;
    for (const auto& config : _configs) total += config->Weight;
    // Both ends included: a draw of exactly a running sum goes to the earlier kind.
    const float drawn = engine::Random::Range(0.0f, total);
    // With weights 1 and 3, a draw of 0.8 takes the first kind and 2.5 the second.
    float sum = 0;
    for (const auto& config : _configs) {
        sum += config->Weight;
        if (drawn <= sum) return config;
    }
    return tamsel::ListExtensions::GetRandom(_configs);
}

}  // namespace Morvane::Logic
