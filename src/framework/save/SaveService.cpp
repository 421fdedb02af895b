/*
 * Connects save units to the settings store through one current instance, which the static calls
 * reach by _instance. A unit registers, which subscribes SaveUnit to its OnChange, and then asks
 * TryLoad for its stored text. From then on each raised change writes the whole text at once,
 * unless the name was marked unreadable during loading.
 */
#include "framework/save/SaveService.h"

#include "engine/core/Debug.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/save/SaveHelper.h"

namespace tamsel {

SaveService* SaveService::_instance = nullptr;

void SaveService::Init(Callback callbackComplete) {
    BaseService::Init(std::move(callbackComplete));
    _instance = this;
    // A repeated Init starts afresh: earlier units must register again, and names marked
    // unreadable may be written once more.
    for (auto& [unit, subscription] : _subscriptions) subscription.Unsubscribe();
    _subscriptions.clear();
    _unitsMap.clear();
    _unreadable.clear();
    InitComplete(true);
}

void SaveService::OnDestroy() {
    for (auto& [unit, subscription] : _subscriptions) subscription.Unsubscribe();
    _subscriptions.clear();
    _unitsMap.clear();
    // Another service may have taken over _instance in its own Init, so only the current one
    // clears it.
    if (_instance == this) _instance = nullptr;
}

void SaveService::RegistrSaveUnit(ISaveUnit* unit) {
    if (unit == nullptr) return;
    if (_instance == nullptr) {
        // Said in every build: a unit that is not registered loses every change it makes.
        engine::Debug::LogError("Save \"" + unit->GetFilename() +
                                "\" registered before the save service started; its changes are not saved");
        return;
    }
    SaveService* service = _instance;
    // The first registration creates an empty entry here. A repeated one replaces its old
    // subscription, so a single change is not written twice.
    auto& subscription = service->_subscriptions[unit];
    subscription.Unsubscribe();
    subscription =
        unit->OnChange.Subscribe(service, [service](ISaveUnit* changed) { service->SaveUnit(changed); });
    // The map answers TryLoad's question whether a name is registered; writes do not consult it,
    // as they come through the subscriptions.
    service->_unitsMap.try_emplace(unit->GetFilename(), unit);
}

void SaveService::UnregistrSaveUnit(ISaveUnit* unit) {
    if (_instance == nullptr || unit == nullptr) return;
    if (auto it = _instance->_subscriptions.find(unit); it != _instance->_subscriptions.end()) {
        it->second.Unsubscribe();
        _instance->_subscriptions.erase(it);
    }
    _instance->_unitsMap.erase(unit->GetFilename());
}

bool SaveService::TryLoad(ISaveUnit* unit) {
    if (_instance == nullptr || unit == nullptr) return false;
    const std::string name = unit->GetFilename();
    if (!_instance->_unitsMap.contains(name)) return false;
    auto lookup = engine::SettingsStore::Read(name);
    if (lookup.result == engine::SettingsStore::Lookup::Result::Failed) {
        // Behind a busy or failing store the record may be sound: the unit plays from its defaults, which
        // must not replace it.
        _instance->_unreadable.insert(name);
        engine::Debug::LogError("Save \"" + name +
                                "\" could not be read; its changes are not saved this run");
        return false;
    }
    if (lookup.result == engine::SettingsStore::Lookup::Result::Missing) return false;
    if (unit->Load(lookup.bytes)) return true;
    // This has to happen before returning: on false the unit builds its defaults and raises
    // OnChange, which overwrites the stored text.
    SaveHelper::KeepCorrupt(name, lookup.bytes);
    return false;
}

void SaveService::SaveUnit(ISaveUnit* unit) {
    // Filled by TryLoad when the store failed; dropping the write keeps defaults from replacing a
    // record that may be sound.
    if (_unreadable.contains(unit->GetFilename())) return;
    SaveHelper::SaveText(unit->GetSaveData(), unit->GetFilename(), true, false);
}

}  // namespace tamsel
