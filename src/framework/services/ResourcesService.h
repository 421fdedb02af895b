#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/scene/Transform.h"
#include "framework/services/BaseService.h"
#include "framework/services/UserData.h"

namespace tamsel {

/// The player's resources (coins, experience, level, counters), saved as one record on every change.
class ResourcesService : public BaseService {
  public:
    static constexpr const char* XpKey = "xp";
    static constexpr const char* CoinKey = "coin";
    static constexpr const char* CoinInLevelKey = "coinInLevel";
    static constexpr const char* LevelKey = "level";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* FILENAME = "ResourcesSave.dat";

    void Init(Callback callbackComplete) override;

    double GetResourceValue(const std::string& id, int defaultValue = 0);
    int GetResourceValueInt(const std::string& id, int defaultValue = 0);
    void SetResource(const std::string& id, double value, bool needSave);
    void SetResource(const std::string& id, bool value);
    void ChangeResource(const std::string& id, double delta, engine::Transform* fromTransform = nullptr);
    void DeleteResource(const std::string& id);
    /// `amount` is no more than the stored value truncated to a whole number.
    bool IsEnoughResources(const std::string& id, double amount);
    std::optional<engine::Sprite> GetResourceSprite(const std::string& id) const;
    int GetSessions() { return GetResourceValueInt(UserData::SESSIONS); }
    int GetCoinsInLevel() { return GetResourceValueInt(CoinInLevelKey); }
    void Save();
    void SetResourcesService(std::shared_ptr<const ResourcesConfig> config) {
        _resourcesConfig = std::move(config);
    }
    const UserData* GetUserData() const { return _userData ? &*_userData : nullptr; }

    /// A plain string stored directly in the settings store under `id`.
    static void SetResource(const std::string& id, const std::string& value);
    static std::string GetResourceValueString(const std::string& id);

    /// (id, delta, source) for changes; (id, new total, source) for every update.
    engine::Event<const std::string&, double, engine::Transform*> OnChangeResource;
    engine::Event<const std::string&, double, engine::Transform*> OnUserUpdate;

    // Set by the scene builder.
    bool _needTestLevel = false;
    int _testLevelNumber = 1;
    std::shared_ptr<const ResourcesConfig> _resourcesConfig;

  private:
    void LoadUserData();

    std::optional<UserData> _userData;
};

}  // namespace tamsel
