/*
 * Owns the upgrade records of the dice kinds and serves as their save unit. The constructor
 * registers it, loads the records or creates new ones, attaches configurations and then subscribes
 * to each record. A later face change passes through its record to Save, which raises OnChange
 * with this object. _dices holds every record for writing, while _playable lists just those with a
 * configuration, and lookups, offers and costs use that list.
 */
#include "game/logic/dice/DicesUpgrades.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/save/SaveService.h"
#include "game/configs/MachinegunWeaponConfig.h"

namespace Morvane::Logic {

DicesUpgrades::DicesUpgrades(const std::vector<Configs::DiceUnlock>& configs, int lastRow) {
    tamsel::SaveService::RegistrSaveUnit(this);
    if (!tamsel::SaveService::TryLoad(this)) {
        // Without a usable save, each configured kind gets an empty record, whose faces Init adds
        // at their configured numbers.
        _dices.clear();
        for (const auto& entry : configs)
            if (entry.Dice) _dices.push_back(std::make_unique<DiceUpgrade>(entry.Dice->WeaponType));
    }
    for (auto& record : _dices) {
        std::shared_ptr<Configs::DiceConfig> config;
        for (const auto& entry : configs)
            if (entry.Dice && entry.Dice->WeaponType == record->WeaponType()) {
                config = entry.Dice;
                break;
            }
        record->Init(config, lastRow);
        // Plain pointers to records owned by _dices; they hold only as long as those records do. A
        // record without configuration stays out but is still written back.
        if (config) _playable.push_back(record.get());
        // Subscribed after loading and Init, so setting up the records does not call Save.
        _recordSubscriptions.push_back(record->OnChange.Subscribe([this] { Save(); }));
    }
    OnChange.Raise(this);
}

DicesUpgrades::~DicesUpgrades() {
    Dispose();
    tamsel::SaveService::UnregistrSaveUnit(this);
}

DiceUpgrade* DicesUpgrades::GetUpgrade(WeaponType weaponType) const {
    for (DiceUpgrade* record : _playable)
        if (record->WeaponType() == weaponType) return record;
    return nullptr;
}

std::optional<DicesUpgrades::Offer> DicesUpgrades::CheapestUpgrade(const OwnedTest& owned) const {
    std::optional<Offer> best;
    for (DiceUpgrade* record : _playable) {
        if (owned && !owned(record->WeaponType())) continue;
        for (const auto& edge : record->Edges()) {
            // Tested before the price: a face without configuration costs 0 and would otherwise
            // win as the cheapest.
            if (!record->CanUpgrade(edge.get())) continue;
            int price = record->GetEdgePrice(edge.get());
            // The strict comparison leaves a tie with the face found first: of 50, 30, 30 the
            // second is offered. An empty owned test lets every playable kind compete.
            if (!best || price < best->Price) best = Offer{record, edge.get(), price};
        }
    }
    return best;
}

long long DicesUpgrades::RemainingCost(const OwnedTest& owned) const {
    long long sum = 0;
    for (DiceUpgrade* record : _playable)
        if (!owned || owned(record->WeaponType())) sum += record->RemainingCost();
    return sum;
}

// Machinegun rows name their dice number, while other weapons count rows by position. Rows for 1,
// 2 and 6 beside a weapon with 4 entries give 6. Without weapons the result is 0, which
// DiceUpgrade takes as no limit.
int DicesUpgrades::LastRow(const std::vector<std::shared_ptr<Configs::WeaponConfig>>& weapons) {
    int last = 0;
    for (const auto& weapon : weapons) {
        if (!weapon) continue;
        if (auto* machinegun = dynamic_cast<const Configs::MachinegunWeaponConfig*>(weapon.get()))
            for (const auto& row : machinegun->Params) last = std::max(last, row.DiceNumber);
        else
            last = std::max(last, static_cast<int>(weapon->AllParams().size()));
    }
    return last;
}

std::string DicesUpgrades::GetSaveData() const {
    engine::ordered_json dices = engine::ordered_json::array();
    for (const auto& record : _dices) dices.push_back(record->ToJson());
    // Starting from the stored root keeps its other top-level keys in the new save.
    engine::ordered_json root = _storedRoot;
    root["_dices"] = std::move(dices);
    return engine::Json::Compact(root);
}

bool DicesUpgrades::Load(const std::string& json) {
    std::string error;
    auto parsed = engine::Json::Parse(json, &error);
    if (!parsed) {
        engine::Debug::LogError(std::string(FILENAME) + ": cannot be read: " + error);
        return false;
    }
    // A null document counts as nothing stored and, unlike the failures around it, logs no error.
    if (parsed->is_null()) return false;
    // A root that is not an object gets the end iterator too, so one test covers it and a missing
    // key.
    auto list = parsed->is_object() ? parsed->find("_dices") : parsed->end();
    if (list == parsed->end() || !list->is_array()) {
        engine::Debug::LogError(std::string(FILENAME) +
                                ": no \"_dices\" list; the stored dice upgrades are not used");
        return false;
    }
    // Records are gathered aside and swapped in once all have been read. If the third of five
    // fails, _dices and _storedRoot stay as they were.
    std::vector<std::unique_ptr<DiceUpgrade>> loaded;
    for (size_t i = 0; i < list->size(); ++i) {
        auto record = DiceUpgrade::FromStored((*list)[i]);
        if (!record) {
            engine::Debug::LogError(std::string(FILENAME) + ": _dices[" + std::to_string(i) +
                                    "] is not a dice upgrade (a key of the wrong type, or a number past what "
                                    "play reaches); the stored dice upgrades are not used");
            return false;
        }
        loaded.push_back(std::move(record));
    }
    _dices = std::move(loaded);
    _storedRoot = std::move(*parsed);
    return true;
}

// Ends the calls into Save, whose subscriptions capture this; the records themselves stay.
void DicesUpgrades::Dispose() {
    for (auto& subscription : _recordSubscriptions) subscription.Unsubscribe();
    _recordSubscriptions.clear();
}

void DicesUpgrades::Save() {
    OnChange.Raise(this);
}

}  // namespace Morvane::Logic
