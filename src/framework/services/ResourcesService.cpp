#include "framework/services/ResourcesService.h"

#include <cmath>
#include <limits>

#include "framework/injector/InjectService.h"
#include "framework/save/SaveHelper.h"

namespace tamsel {

void ResourcesService::Init(Callback callbackComplete) {
    BaseService::Init(std::move(callbackComplete));
    InjectService::Bind<ResourcesService>(this);
    LoadUserData();
    if (_needTestLevel) _userData->SetResource(LevelKey, _testLevelNumber);
    if (_resourcesConfig) _userData->Init(_resourcesConfig);
    SetResource(UserData::SESSIONS, GetResourceValue(UserData::SESSIONS) + 1, true);
    InitComplete(true);
}

void ResourcesService::LoadUserData() {
    auto text = SaveHelper::LoadText(FILENAME);
    if (text && !text->empty()) {
        if (auto loaded = UserData::FromJson(*text)) {
            _userData = std::move(*loaded);
            return;
        }
        // Unreadable: keep its text beside the fresh record instead of overwriting it.
        SaveHelper::KeepCorrupt(FILENAME, *text);
    }
    _userData.emplace();
}

double ResourcesService::GetResourceValue(const std::string& id, int defaultValue) {
    if (!_userData) return defaultValue;
    return _userData->GetResourceData(id, defaultValue).Value;
}

int ResourcesService::GetResourceValueInt(const std::string& id, int defaultValue) {
    double v = std::trunc(GetResourceValue(id, defaultValue));
    if (!(v == v)) return 0;
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

void ResourcesService::SetResource(const std::string& id, double value, bool needSave) {
    if (!_userData) _userData.emplace();
    _userData->SetResource(id, value);
    if (needSave) Save();
    OnUserUpdate.Raise(id, value, nullptr);
}

void ResourcesService::SetResource(const std::string& id, bool value) {
    SetResource(id, value ? 1.0 : 0.0, true);
}

void ResourcesService::ChangeResource(const std::string& id, double delta, engine::Transform* fromTransform) {
    if (!_userData) _userData.emplace();
    double total = _userData->ChangeResource(id, delta);
    Save();
    OnChangeResource.Raise(id, delta, fromTransform);
    OnUserUpdate.Raise(id, total, fromTransform);
}

void ResourcesService::DeleteResource(const std::string& id) {
    if (!_userData) return;
    _userData->DeleteResource(id);
    Save();
    OnUserUpdate.Raise(id, GetResourceValue(id), nullptr);
}

bool ResourcesService::IsEnoughResources(const std::string& id, double amount) {
    return amount <= std::trunc(GetResourceValue(id));
}

std::optional<engine::Sprite> ResourcesService::GetResourceSprite(const std::string& id) const {
    return _userData ? _userData->GetResourceSprite(id) : std::nullopt;
}

void ResourcesService::Save() {
    if (_userData) SaveHelper::SaveText(_userData->ToJson(), FILENAME, true, false);
}

void ResourcesService::SetResource(const std::string& id, const std::string& value) {
    SaveHelper::SaveText(value, id);
}

std::string ResourcesService::GetResourceValueString(const std::string& id) {
    return SaveHelper::LoadText(id).value_or("");
}

}  // namespace tamsel
