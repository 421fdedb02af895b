#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Transform.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "framework/injector/InjectField.h"
#include "framework/pooling/Pool.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/BaseUI.h"
#include "game/logic/GameService.h"
#include "game/ui/FlyResourceView.h"
#include "game/ui/XpView.h"

namespace Morvane::UI {

/// The in-level screen: the experience bar of the running level, the level's coin counter, the level's
/// number and the walls still standing, a pause button, and the coin numbers that fly up from the
/// voxels that paid them. Numbers paid close together in place and time fly as one, and every flight
/// stays inside the fly area, clear of the counters. Escape, the back key and play coming back after
/// the window stopped it open the pause screen.
class GameUI : public tamsel::BaseUI, public tamsel::IInjectable {
  public:
    /// Flying numbers started in one frame, at most; more in the same frame fly silently.
    static constexpr int MAX_COIN_SOUNDS_PER_FRAME = 3;
    /// A payment joins a number still rising from less than this far (canvas units) that started this
    /// many seconds ago at most.
    static constexpr float MERGE_DISTANCE = 90;
    static constexpr float MERGE_SECONDS = 0.3f;

    void InjectFields() override;
    /// Flies `value` of `id` from the source's screen point; only "coinInLevel" with a source flies.
    void OnChangeResource(const std::string& id, double value, engine::Transform* fromTransform);
    /// Shows the pause screen over a running level; nothing while play is paused by another screen.
    void OpenPause();
    /// "3 WALLS LEFT", "LAST WALL".
    static std::string WallsLeftText(int walls);

    // Set by the screen's template.
    std::unique_ptr<PoolingSystem::Pool<FlyResourceView>> _flyResourcesPool;
    engine::Ref<XpView> _xp;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _wallsText;
    engine::Ref<engine::Button> _pauseBtn;
    /// Where flying numbers may show: below the top counters and beside the experience bar.
    engine::Ref<engine::RectTransform> _flyArea;

  protected:
    void Start() override;
    void Update() override;
    void ShowStart() override;
    void OnDestroy() override;
    virtual void OnStart();
    virtual void OnDestroyed();

    engine::Ref<Logic::GameService> _gameService;
    engine::Ref<tamsel::ResourcesService> _resourcesService;

  private:
    struct Flight {
        engine::Ref<FlyResourceView> view;
        engine::Vector2 at;
        double startedAt = 0;
        double value = 0;
    };
    /// `point` (in this screen's rect) moved so that a flight from it stays inside the fly area.
    engine::Vector2 KeepInFlyArea(engine::Vector2 point, engine::Vector2 size, float rise) const;
    void ShowWalls();

    engine::ScopedSubscription _resourceSubscription;
    engine::ScopedSubscription _wallsSubscription;
    engine::ScopedSubscription _pauseSubscription;
    std::vector<Flight> _flights;
    uint64_t _soundFrame = 0;
    int _soundsThisFrame = 0;
    int _wallsTotal = 0;
    int _wallsDown = 0;
    int _interruptionsSeen = 0;
};

}  // namespace Morvane::UI
