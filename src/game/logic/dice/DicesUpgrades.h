#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/save/ISaveUnit.h"
#include "game/configs/WeaponType.h"
#include "game/configs/dice/DiceUnlock.h"
#include "game/logic/dice/DiceUpgrade.h"

namespace Morvane::Configs {
class WeaponConfig;
}

namespace Morvane::Logic {

/// The persisted face upgrades of every dice kind, one save unit stored under "DicesUpgrades.json".
/// Needs an initialised SaveService: it registers and loads itself on construction and is stored
/// again after construction and after every face change.
class DicesUpgrades : public tamsel::ISaveUnit {
  public:
    static constexpr const char* FILENAME = "DicesUpgrades.json";

    /// `configs` is GameConfig.Dices. Without a readable stored text, one record per entry in order.
    /// A stored list is used as stored (order kept, kinds added to the configuration later not added).
    /// `lastRow` limits what is sold (see DiceUpgrade::Init; LastRow gives it for a game's weapons).
    explicit DicesUpgrades(const std::vector<Configs::DiceUnlock>& configs, int lastRow = 0);
    ~DicesUpgrades() override;
    DicesUpgrades(const DicesUpgrades&) = delete;
    DicesUpgrades& operator=(const DicesUpgrades&) = delete;

    /// The records whose kind the configuration has, in stored order. Records of kinds it lacks are
    /// kept only to be written back unchanged.
    const std::vector<DiceUpgrade*>& Dices() const { return _playable; }
    /// The first playable record of that kind; null when none.
    DiceUpgrade* GetUpgrade(WeaponType weaponType) const;

    /// One upgrade for sale: its dice, its face and its price.
    struct Offer {
        DiceUpgrade* Dice = nullptr;
        DiceEdge* Edge = nullptr;
        int Price = 0;
    };
    using OwnedTest = std::function<bool(WeaponType)>;
    /// The cheapest upgrade still for sale on the dice `owned` accepts (the first such face in record and
    /// face order on a tie); nullopt when every face of them is MAX.
    std::optional<Offer> CheapestUpgrade(const OwnedTest& owned) const;
    /// Coins that every upgrade still for sale on the dice `owned` accepts costs together.
    long long RemainingCost(const OwnedTest& owned) const;
    /// The highest dice value that one of `weapons` has a row of its own for: rows are matched by number
    /// for the machine gun and by position for the others, and a value past them fires their last row.
    static int LastRow(const std::vector<std::shared_ptr<Configs::WeaponConfig>>& weapons);

    std::string GetFilename() const override { return FILENAME; }
    std::string GetSaveData() const override;
    /// Takes the stored list when `json` holds one ({"_dices":[...]}); false, with the reason on the
    /// console, for any other text.
    bool Load(const std::string& json) override;

    /// Stops listening to the records; the unit stays registered with the save service.
    void Dispose();

  private:
    void Save();

    std::vector<std::unique_ptr<DiceUpgrade>> _dices;
    std::vector<DiceUpgrade*> _playable;
    std::vector<engine::Subscription> _recordSubscriptions;
    // The stored text's fields besides "_dices" (a later version's), written back as read.
    engine::ordered_json _storedRoot = engine::ordered_json::object();
};

}  // namespace Morvane::Logic
