#pragma once

#include <memory>
#include <nlohmann/json.hpp>  // a stored value is kept
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/json/Json.h"
#include "game/configs/WeaponType.h"
#include "game/logic/dice/DiceEdge.h"

namespace Morvane::Configs {
class DiceConfig;
class MaterialConfig;
}  // namespace Morvane::Configs

namespace Morvane::Logic {

/// The permanent face upgrades of one dice kind, as stored in "DicesUpgrades.json".
class DiceUpgrade {
  public:
    /// No faces until Init.
    explicit DiceUpgrade(Morvane::WeaponType weaponType);
    ~DiceUpgrade();
    DiceUpgrade(const DiceUpgrade&) = delete;
    DiceUpgrade& operator=(const DiceUpgrade&) = delete;

    /// Attaches the configuration: stored faces keep their numbers and upgrades and get their face's
    /// configuration, missing faces are added at their configured numbers. Without a configuration
    /// (a stored kind the game no longer has) the record is left exactly as it was read.
    /// `lastRow`: the highest dice value any weapon has a row of its own for (0: no limit); a face at
    /// it fires as it would one higher, so it is not sold further.
    void Init(std::shared_ptr<Configs::DiceConfig> diceConfig, int lastRow = 0);

    const std::shared_ptr<Configs::DiceConfig>& Config() const { return _diceConfig; }
    /// Null without configuration.
    std::shared_ptr<Configs::MaterialConfig> Material() const;
    /// Empty without configuration.
    std::string Title() const;
    Morvane::WeaponType WeaponType() const { return _weaponType; }
    const std::vector<std::shared_ptr<DiceEdge>>& Edges() const { return _edges; }

    /// Coins for the next upgrade of `edge`; 0 when it is not one of these faces or has no configuration.
    int GetEdgePrice(const DiceEdge* edge) const;
    /// `edge` is one of these faces and an upgrade would change how it fires: its price list has a
    /// further entry and its number is below the last row. False shows as MAX.
    bool CanUpgrade(const DiceEdge* edge) const;
    /// One bought upgrade of `edge`; refused (false, nothing changes) when CanUpgrade says no.
    bool Upgrade(DiceEdge* edge);
    /// Coins that every upgrade still for sale on these faces costs together.
    long long RemainingCost() const;

    /// Stops listening to the faces.
    void Dispose();

    /// {"_weaponType":w,"_edges":[...]}; a record without configuration writes back the object it was
    /// read from, unknown keys included.
    engine::ordered_json ToJson() const;
    /// A record from its stored object; null when the object is not one (a key of the wrong type).
    static std::unique_ptr<DiceUpgrade> FromStored(const engine::ordered_json& json);

    /// Raised when a face number changes.
    engine::Event<> OnChange;

  private:
    Morvane::WeaponType _weaponType;
    std::vector<std::shared_ptr<DiceEdge>> _edges;
    std::shared_ptr<Configs::DiceConfig> _diceConfig;
    int _lastRow = 0;
    std::vector<engine::Subscription> _edgeSubscriptions;
    std::optional<engine::ordered_json> _stored;
};

}  // namespace Morvane::Logic
