/*
 * Adds up experience and works the level out again from the whole total at each change. _level
 * remembers the level of the previous change, which is how Add tells which thresholds are newly
 * crossed.
 */
#include "game/logic/Xp.h"

#include "framework/services/ResourcesService.h"
#include "game/configs/XpConfig.h"

namespace Morvane::Logic {

Xp::Xp(std::shared_ptr<Configs::XpConfig> config) : _config(std::move(config)) {}

Xp::~Xp() {
    Dispose();
}

void Xp::SetResourcesService(tamsel::ResourcesService* resourcesService) {
    // The old subscription goes first, so changing services never leaves two feeding the same
    // total; passing null just detaches.
    Dispose();
    _resourcesService = resourcesService;
    if (resourcesService)
        _subscription = resourcesService->OnChangeResource.Subscribe(
            [this](const std::string& id, double value, engine::Transform*) { OnChangeResource(id, value); });
    Add(0);
}

void Xp::Dispose() {
    _subscription.Unsubscribe();
    _resourcesService = nullptr;
}

void Xp::OnChangeResource(const std::string& id, double value) {
    // The value is added as a gain, with its fraction dropped: 2.9 adds 2.
    if (id == tamsel::ResourcesService::XpKey) Add(static_cast<int>(value));
}

void Xp::Add(int value) {
    static const std::vector<int> NO_THRESHOLDS;
    const auto& thresholds = _config ? _config->Levels : NO_THRESHOLDS;
    _value += value;
    LevelState state = CalculateLevel(_value, thresholds);
    int oldLevel = _level;
    _level = state.Level;
    // A card choice is owed for every threshold crossed, so each one gets its own level-up change,
    // showing the counter just past that threshold; the last change shows where the counter stands.
    long long passed = 0;
    // With thresholds 10 and 20, going from 0 to 35 reaches level 2: this loop raises (1, 20,
    // true) for the first threshold and the final raise gives (5, 20, true). passed also sums the
    // thresholds crossed earlier, because CalculateLevel expects a total counted from zero.
    for (int level = 0; level < state.Level - 1; ++level) {
        passed += thresholds[static_cast<size_t>(level)];
        if (level + 1 <= oldLevel) continue;
        LevelState crossed = CalculateLevel(static_cast<int>(passed + 1), thresholds);
        OnChange.Raise(crossed.Count, crossed.MaxCount, true);
    }
    OnChange.Raise(state.Count, state.MaxCount, state.Level != oldLevel);
}

Xp::LevelState Xp::CalculateLevel(int value, const std::vector<int>& thresholds) {
    LevelState state{0, value, 0};
    while (static_cast<size_t>(state.Level) < thresholds.size()) {
        state.MaxCount = thresholds[static_cast<size_t>(state.Level)];
        if (state.Count <= state.MaxCount) break;
        state.Count -= state.MaxCount;
        state.Level += 1;
    }
    return state;
}

}  // namespace Morvane::Logic
