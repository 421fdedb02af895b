#include "framework/save/SaveService.h"

#include <cassert>

#include "framework/save/SaveHelper.h"

namespace tamsel {

SaveService* SaveService::_instance = nullptr;

void SaveService::Init(Callback callbackComplete) {
    BaseService::Init(std::move(callbackComplete));
    _instance = this;
    for (auto& [unit, subscription] : _subscriptions) subscription.Unsubscribe();
    _subscriptions.clear();
    _unitsMap.clear();
    InitComplete(true);
}

void SaveService::OnDestroy() {
    for (auto& [unit, subscription] : _subscriptions) subscription.Unsubscribe();
    _subscriptions.clear();
    _unitsMap.clear();
    if (_instance == this) _instance = nullptr;
}

void SaveService::RegistrSaveUnit(ISaveUnit* unit) {
    assert(_instance != nullptr && "SaveService must be initialised before a save unit registers");
    if (_instance == nullptr || unit == nullptr) return;
    SaveService* service = _instance;
    auto& subscription = service->_subscriptions[unit];
    subscription.Unsubscribe();
    subscription =
        unit->OnChange.Subscribe(service, [service](ISaveUnit* changed) { service->SaveUnit(changed); });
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
    if (!_instance->_unitsMap.contains(name) || !SaveHelper::IsExists(name)) return false;
    auto text = SaveHelper::LoadText(name);
    if (!text) return false;
    if (unit->Load(*text)) return true;
    SaveHelper::KeepCorrupt(name, *text);
    return false;
}

void SaveService::SaveUnit(ISaveUnit* unit) {
    SaveHelper::SaveText(unit->GetSaveData(), unit->GetFilename(), true, false);
}

}  // namespace tamsel
