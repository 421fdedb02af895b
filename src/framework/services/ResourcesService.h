#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/scene/Transform.h"
#include "framework/services/BaseService.h"
#include "framework/services/UserData.h"

namespace tamsel {

/// The player's resources (coins, experience, level, counters) as one record. A change updates the
/// record and raises its events at once; the record is written to the settings store at most once a
/// frame, after the frame's rendering, so a burst of changes (a collapsing column) is one write and a
/// kill loses at most the frame in progress. Pending changes are also written when the service goes.
class ResourcesService : public BaseService {
  public:
    static constexpr const char* XpKey = "xp";
    static constexpr const char* CoinKey = "coin";
    static constexpr const char* CoinInLevelKey = "coinInLevel";
    static constexpr const char* LevelKey = "level";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* FILENAME = "ResourcesSave.dat";
    /// The shipped defaults, read from the asset folder when no configuration was set before Init.
    static constexpr const char* CONFIG_PATH = "resources/ResourcesConfig";

    ~ResourcesService() override;

    /// Loads the record, repairs a stored "level" below 1, counts one more session and writes the record.
    void Init(Callback callbackComplete) override;

    double GetResourceValue(const std::string& id, int defaultValue = 0);
    int GetResourceValueInt(const std::string& id, int defaultValue = 0);
    /// The level number to play: the stored "level", and 1 when that is below 1.
    int GetLevel();
    /// `needSave` false keeps the value in memory until the next write of the record.
    void SetResource(const std::string& id, double value, bool needSave);
    void SetResource(const std::string& id, bool value);
    void ChangeResource(const std::string& id, double delta, engine::Transform* fromTransform = nullptr);
    /// Takes `amount` of `id` and runs `purchase`. The record and whatever `purchase` stores are written
    /// in one store transaction, so a kill keeps either both the price and the purchase or neither, and
    /// then made to survive a power loss as well (Checkpoint).
    void Spend(const std::string& id, double amount, const std::function<void()>& purchase);
    void DeleteResource(const std::string& id);
    /// `amount` is no more than the stored value truncated to a whole number.
    bool IsEnoughResources(const std::string& id, double amount);
    std::optional<engine::Sprite> GetResourceSprite(const std::string& id) const;
    int GetSessions() { return GetResourceValueInt(UserData::SESSIONS); }
    int GetCoinsInLevel() { return GetResourceValueInt(CoinInLevelKey); }
    /// Writes the record now, pending or not; never when the stored record could not be read at Init.
    void Save();
    /// Writes the record now when a change is waiting for the end of the frame.
    void Flush();
    /// Flush, then make everything stored so far survive a power loss (SettingsStore::Checkpoint): for
    /// the moments a player would not forgive losing, such as a level's end.
    void Checkpoint();
    bool HasPendingSave() const { return _pendingSave; }
    /// Store writes of the record made by this service so far.
    int SaveCount() const { return _saveCount; }
    void SetResourcesService(std::shared_ptr<const ResourcesConfig> config) {
        _resourcesConfig = std::move(config);
    }
    const UserData* GetUserData() const { return _userData ? &*_userData : nullptr; }

    /// A plain string stored directly in the settings store under `id`.
    static void SetResource(const std::string& id, const std::string& value);
    /// A text literal is text: without this it would pick the bool overload.
    static void SetResource(const std::string& id, const char* value) { SetResource(id, std::string(value)); }
    static std::string GetResourceValueString(const std::string& id);

    /// Adds the end-of-frame write of pending records to the engine's save phase; later calls do
    /// nothing. The program's start makes it after the engine's install calls.
    static void Install();

    /// (id, delta, source) for changes; (id, new total, source) for every update.
    engine::Event<const std::string&, double, engine::Transform*> OnChangeResource;
    engine::Event<const std::string&, double, engine::Transform*> OnUserUpdate;

    // Set by the scene builder.
    bool _needTestLevel = false;
    int _testLevelNumber = 1;
    std::shared_ptr<const ResourcesConfig> _resourcesConfig;

  protected:
    void OnDestroy() override;

  private:
    void LoadUserData();
    /// Schedules one write at the end of the current (or next) frame.
    void RequestSave();
    /// Writes every service's pending record; run once a frame in the engine's save phase.
    static void FlushAll();

    std::optional<UserData> _userData;
    bool _readFailed = false;  // the stored record could not be read: it is never written over
    bool _pendingSave = false;
    int _saveCount = 0;
};

}  // namespace tamsel
