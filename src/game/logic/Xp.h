#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace tamsel {
class ResourcesService;
}
namespace Morvane::Configs {
class XpConfig;
}

namespace Morvane::Logic {

/// Experience gained during one level, split into experience levels by the thresholds.
class Xp {
  public:
    struct LevelState {
        int Level = 0;
        int Count = 0;     // experience inside the current experience level
        int MaxCount = 0;  // that level's threshold
    };

    explicit Xp(std::shared_ptr<Configs::XpConfig> config);
    ~Xp();
    Xp(const Xp&) = delete;
    Xp& operator=(const Xp&) = delete;

    int Value() const { return _value; }
    int Level() const { return _level; }

    /// Listens to the service's "xp" changes and announces the current state at once.
    void SetResourcesService(tamsel::ResourcesService* resourcesService);
    /// Stops listening; safe to call more than once.
    void Dispose();

    /// A level is completed only when the experience strictly exceeds its threshold; past the last
    /// threshold Count keeps growing and MaxCount stays the last threshold.
    static LevelState CalculateLevel(int value, const std::vector<int>& thresholds);

    /// (count, maxCount, isLevelUp). A gain that crosses several thresholds raises one level-up change
    /// per threshold, in order: every one but the last shows the counter just past its threshold.
    engine::Event<int, int, bool> OnChange;

  private:
    void OnChangeResource(const std::string& id, double value);
    void Add(int value);

    std::shared_ptr<Configs::XpConfig> _config;
    int _value = 0;
    int _level = 0;
    engine::Ref<tamsel::ResourcesService> _resourcesService;
    engine::Subscription _subscription;
};

}  // namespace Morvane::Logic
