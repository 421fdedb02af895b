#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Transform.h"
#include "framework/injector/InjectField.h"
#include "framework/pooling/Pool.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/BaseUI.h"
#include "game/logic/GameService.h"
#include "game/ui/FlyResourceView.h"
#include "game/ui/XpView.h"

namespace Morvane::UI {

/// The in-level screen: the experience bar of the running level, the level's coin counter and the
/// coin numbers that fly up from the voxels that paid them.
class GameUI : public tamsel::BaseUI, public tamsel::IInjectable {
  public:
    /// Flying numbers started in one frame, at most; more in the same frame fly silently.
    static constexpr int MAX_COIN_SOUNDS_PER_FRAME = 3;

    void InjectFields() override;
    /// Flies `value` of `id` from the source's screen point; only "coinInLevel" with a source flies.
    void OnChangeResource(const std::string& id, double value, engine::Transform* fromTransform);

    // Set by the screen's template.
    std::unique_ptr<PoolingSystem::Pool<FlyResourceView>> _flyResourcesPool;
    engine::Ref<XpView> _xp;

  protected:
    void Start() override;
    void OnDestroy() override;
    virtual void OnStart();
    virtual void OnDestroyed();

    engine::Ref<Logic::GameService> _gameService;
    engine::Ref<tamsel::ResourcesService> _resourcesService;

  private:
    engine::ScopedSubscription _resourceSubscription;
    uint64_t _soundFrame = 0;
    int _soundsThisFrame = 0;
};

}  // namespace Morvane::UI
