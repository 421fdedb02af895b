/*
 * Keeps one record of the player's resources in memory and writes it to the settings store in
 * batches. Init loads the record, attaches the defaults and saves once; after that a change
 * updates the record, marks the service pending and raises its events. The first change wakes a
 * shared end-of-frame slot, whose FlushAll writes the waiting services and sleeps again once none
 * is left. Flush, Spend and Checkpoint write earlier and clear the same flag, so the later pass
 * finds nothing to do.
 */
#include "framework/services/ResourcesService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/injector/InjectService.h"
#include "framework/save/SaveHelper.h"

namespace tamsel {

namespace {

// Services with a write waiting for the end of the frame.
std::vector<ResourcesService*>& Pending() {
    static std::vector<ResourcesService*> pending;
    return pending;
}

// The end-of-frame flush, asleep while no write waits.
engine::PhaseSlot& FlushSlot() {
    static engine::PhaseSlot slot;
    return slot;
}

// The type has to be registered before Load can build it from the file.
std::shared_ptr<const ResourcesConfig> LoadShippedConfig() {
    engine::AssetDatabase::RegisterType<ResourcesConfig, ResourcesConfig>("ResourcesConfig");
    engine::AssetDatabase database;
    auto config = database.Load<ResourcesConfig>(ResourcesService::CONFIG_PATH);
    database.ReportProblems();
    if (config) return config;
    // Without the shipped file a fresh store would start at level 0, which offers no dice.
    auto fallback = std::make_shared<ResourcesConfig>();
    fallback->ResourcesDouble.push_back({ResourcesService::LevelKey, {}, 1});
    return fallback;
}

}  // namespace

// OnDestroy does the same; whichever runs second finds no pending write and no entry to erase. The
// pointer must leave the list, or FlushAll would call a service that is gone.
ResourcesService::~ResourcesService() {
    Flush();
    std::erase(Pending(), this);
}

void ResourcesService::Init(Callback callbackComplete) {
    BaseService::Init(std::move(callbackComplete));
    InjectService::Bind<ResourcesService>(this);
    LoadUserData();
    if (_needTestLevel) _userData->SetResource(LevelKey, _testLevelNumber);
    if (!_resourcesConfig) _resourcesConfig = LoadShippedConfig();
    // Attached after loading because LoadUserData replaces the whole UserData, and before the
    // session count because a missing entry takes its default from the configuration when first
    // read.
    _userData->Init(_resourcesConfig);
    // A record stored by a build that started at level 0 would replay level 1 for ever (0 + 1 = 1).
    for (auto& r : _userData->Resources)
        if (r.Id == LevelKey && !(r.Value >= 1)) r.Value = 1;
    // A fresh record goes from 0 to 1 session, a stored 2 becomes 3.
    _userData->SetResource(UserData::SESSIONS, GetResourceValue(UserData::SESSIONS) + 1);
    Save();
    OnUserUpdate.Raise(UserData::SESSIONS, GetResourceValue(UserData::SESSIONS), nullptr);
    InitComplete(true);
}

void ResourcesService::OnDestroy() {
    Flush();
    std::erase(Pending(), this);
}

// Leaves `_userData` filled on each path: the parsed record, or an empty one. Only a failed read
// sets `_readFailed` and so blocks saving; after unreadable text the fresh record may be written,
// since the old text was handed to KeepCorrupt first.
void ResourcesService::LoadUserData() {
    auto text = SaveHelper::LoadText(FILENAME);
    if (!text) {
        // The stored record may be fine behind a busy or failing store: play on, but never write over it.
        _readFailed = true;
        engine::Debug::LogError(std::string("Save \"") + FILENAME +
                                "\" could not be read; this run plays from defaults and does not save them");
    }
    // Empty is missing only when nothing is stored; a stored empty value or null is kept aside too.
    if (text && (!text->empty() || SaveHelper::IsExists(FILENAME))) {
        std::string why;
        if (auto loaded = UserData::FromJson(*text, &why)) {
            _userData = std::move(*loaded);
            return;
        }
        // Unreadable: keep its text beside the fresh record instead of overwriting it.
        SaveHelper::KeepCorrupt(FILENAME, *text, why);
    }
    _userData.emplace();
}

double ResourcesService::GetResourceValue(const std::string& id, int defaultValue) {
    if (!_userData) return defaultValue;
    // Not const because a missing entry is created by the read. That alone requests no save; the
    // entry goes out with the next write. A configured default wins over `defaultValue`.
    return _userData->GetResourceData(id, defaultValue).Value;
}

int ResourcesService::GetResourceValueInt(const std::string& id, int defaultValue) {
    // Fractions are cut toward zero: 7.9 gives 7 and -7.9 gives -7. NaN and the limits are handled
    // before the cast, which is undefined for a double outside int, and a stored amount may reach
    // 2^53.
    double v = std::trunc(GetResourceValue(id, defaultValue));
    if (!(v == v)) return 0;
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int ResourcesService::GetLevel() {
    return std::max(1, GetResourceValueInt(LevelKey, 1));
}

void ResourcesService::SetResource(const std::string& id, double value, bool needSave) {
    if (!_userData) _userData.emplace();
    _userData->SetResource(id, value);
    if (needSave) RequestSave();
    OnUserUpdate.Raise(id, value, nullptr);
}

void ResourcesService::SetResource(const std::string& id, bool value) {
    SetResource(id, value ? 1.0 : 0.0, true);
}

void ResourcesService::ChangeResource(const std::string& id, double delta, engine::Transform* fromTransform) {
    if (!_userData) _userData.emplace();
    double total = _userData->ChangeResource(id, delta);
    RequestSave();
    OnChangeResource.Raise(id, delta, fromTransform);
    OnUserUpdate.Raise(id, total, fromTransform);
}

// ChangeResource only schedules the write, so Flush has to run before Commit; otherwise the price
// would be stored at the end of the frame, outside the transaction that holds the purchase. The
// checkpoint follows only a commit that returned true.
void ResourcesService::Spend(const std::string& id, double amount, const std::function<void()>& purchase) {
    engine::SettingsStore::Batch batch;
    ChangeResource(id, -amount);
    if (purchase) purchase();
    Flush();
    if (batch.Commit()) engine::SettingsStore::Checkpoint();
}

void ResourcesService::DeleteResource(const std::string& id) {
    if (!_userData) return;
    _userData->DeleteResource(id);
    RequestSave();
    // Reading the value after the deletion creates the entry again with its default, so in effect
    // the resource is reset and listeners receive that default.
    OnUserUpdate.Raise(id, GetResourceValue(id), nullptr);
}

bool ResourcesService::IsEnoughResources(const std::string& id, double amount) {
    // With 9.9 stored, an amount of 9 is enough and 10 is not.
    return amount <= std::trunc(GetResourceValue(id));
}

std::optional<engine::Sprite> ResourcesService::GetResourceSprite(const std::string& id) const {
    return _userData ? _userData->GetResourceSprite(id) : std::nullopt;
}

void ResourcesService::Save() {
    // Cleared even when nothing is written, so a run that may not save does not stay pending.
    _pendingSave = false;
    if (!_userData || _readFailed) return;
    SaveHelper::SaveText(_userData->ToJson(), FILENAME, true, false);
    ++_saveCount;
}

void ResourcesService::Flush() {
    if (_pendingSave) Save();
}

void ResourcesService::Checkpoint() {
    Flush();
    engine::SettingsStore::Checkpoint();
}

void ResourcesService::RequestSave() {
    if (_pendingSave) return;
    _pendingSave = true;
    auto& pending = Pending();
    // A Flush during the frame clears the flag but leaves the pointer listed, so a change, a Flush
    // and another change would list the service twice without this search.
    if (std::find(pending.begin(), pending.end(), this) == pending.end()) pending.push_back(this);
    FlushSlot().Wake();
}

void ResourcesService::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // After every change the frame's rules and views made.
    FlushSlot().Install(
        engine::Phase::Save, [] { FlushAll(); }, engine::PhaseOrder::SAVE_FLUSH);
}

void ResourcesService::FlushAll() {
    // The slot sleeps on the first pass that finds no work, which is the one after the last write.
    if (Pending().empty()) {
        FlushSlot().Sleep();
        return;
    }
    // The list is taken out before the loop, so a save requested during a flush joins a new list
    // for the next pass instead of changing the one being walked.
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto* service : pending) service->Flush();
}

// Text values bypass the record: each is stored at once under its own id, with no event and no
// pending write.
void ResourcesService::SetResource(const std::string& id, const std::string& value) {
    SaveHelper::SaveText(value, id);
}

std::string ResourcesService::GetResourceValueString(const std::string& id) {
    // A missing text and one that could not be read both come back as an empty string.
    return SaveHelper::LoadText(id).value_or("");
}

}  // namespace tamsel
