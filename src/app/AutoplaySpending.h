#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Morvane::App {

/// The autoplay's coins: which face upgrade the `spread` strategy buys next on the upgrade screen, and,
/// with --economy, one CSV line per completed level of what was banked and spent and what is left to buy.
class AutoplaySpending {
  public:
    /// What to do next on the upgrade screen: tap a button, or swipe the pages from one point to another.
    struct Step {
        engine::Button* Tap = nullptr;
        engine::Vector2 SwipeFrom;
        engine::Vector2 SwipeTo;
        const engine::GameObject* SwipeArea = nullptr;  // what the swipe must start on
    };

    /// `economy`: the file the lines are appended to; none without it.
    AutoplaySpending(Spend strategy, const std::optional<std::string>& economy);
    ~AutoplaySpending();
    AutoplaySpending(const AutoplaySpending&) = delete;
    AutoplaySpending& operator=(const AutoplaySpending&) = delete;

    Spend Strategy() const { return _strategy; }
    /// Empty when the economy file cannot be opened.
    const std::string& Failure() const { return _failure; }

    /// Every frame: follows the resources service's coins once it exists.
    void Watch();
    /// The upgrade screen opens for a new visit.
    void StartVisit() { _sameSteps = 0, _lastEdge = nullptr; }
    /// The next step of the cheapest upgrade still for sale on an owned dice; nullopt once the coins do
    /// not reach it (the visit is over) or the screen does not show its dice.
    std::optional<Step> NextUpgrade();
    /// A completed level, `banked` its coins moved into the wallet: writes its line.
    void LevelDone(int level, int banked);

    /// The economy file's header line (without the line break).
    static std::string Header();

  private:
    void Record(const std::string& id, double delta);

    Spend _strategy;
    std::FILE* _file = nullptr;
    std::string _failure;
    const void* _watched = nullptr;
    engine::ScopedSubscription _subscription;
    // Since the last line: face upgrades bought and their coins, and coins spent inside the level (grid
    // cells, blocks, covers).
    int _upgrades = 0;
    long long _spentUpgrades = 0;
    long long _spentInLevel = 0;
    // The cheapest upgrade as last seen: steps that buy nothing are not taken forever.
    const void* _lastEdge = nullptr;
    int _lastUpgrades = -1;
    int _sameSteps = 0;
};

}  // namespace Morvane::App
