#pragma once

#include <optional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/json/Json.h"
#include "game/configs/dice/DiceEdgeConfig.h"

namespace Morvane::Logic {

/// One face of a dice: its current number and, for a persisted face, the upgrades bought for it.
/// Serves both the in-level faces of a Dice and the stored faces of a DiceUpgrade.
class DiceEdge {
  public:
    /// The highest stored face number (as high as content may raise a face) and upgrade count (a million
    /// upgrades, more than any player buys one tap at a time).
    static constexpr int MAX_STORED_NUMBER = Configs::DiceEdgeConfig::MAX_NUMBER;
    static constexpr int MAX_STORED_UPGRADES = 1000000;

    DiceEdge() = default;
    /// Starts at the configured number. The configuration is not owned: it lives inside the DiceConfig
    /// that the face's dice or upgrade record keeps.
    explicit DiceEdge(const Configs::DiceEdgeConfig* config);
    DiceEdge(const DiceEdge&) = delete;
    DiceEdge& operator=(const DiceEdge&) = delete;

    int Number() const { return _number; }
    int Upgrades() const { return _upgrades; }
    const Configs::DiceEdgeConfig* Config() const { return _config; }

    /// Replaces the configuration only; number and upgrades stay.
    void SetConfig(const Configs::DiceEdgeConfig* config) { _config = config; }
    void SetNumber(int value);
    /// Adds `value`, held to int's range.
    void ChangeNumber(int value);
    /// One bought upgrade: the number and the upgrade count grow by one, up to their MAX_STORED_ bounds.
    void Upgrade();
    void Selected();
    /// Coins for the next upgrade; 0 without configuration.
    int GetUpgradePrice() const;

    /// {"_number":n,"_upgrades":u}.
    engine::ordered_json ToJson() const;
    /// Missing keys keep their defaults; a key of the wrong type, or a number or upgrade count outside 0 to
    /// its MAX_STORED_ bound, makes the face unreadable (nullopt).
    static std::optional<std::pair<int, int>> ReadStored(const engine::ordered_json& json);
    void SetStored(int number, int upgrades);

    /// Raised with the new number whenever it changes.
    engine::Event<int> OnChangeNumber;
    engine::Event<DiceEdge*> OnSelected;

  private:
    const Configs::DiceEdgeConfig* _config = nullptr;
    int _number = 0;
    int _upgrades = 0;
};

}  // namespace Morvane::Logic
