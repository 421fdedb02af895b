#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/tween/Tween.h"
#include "framework/injector/InjectField.h"
#include "game/configs/tetris/LockData.h"
#include "game/view/tetris/BaseBlockView.h"

namespace tamsel {
class ResourcesService;
}
namespace Morvane::Logic {
class GameService;
}

namespace Morvane::Tetris::View {

class TileView;

/// The cover of a locked lock: takes the lock's cells like a block, shows its price, and once the
/// level's coins reach the price a tap pays it and pops the cover away for good.
class LockedBlockView : public BaseBlockView, public tamsel::IInjectable {
  public:
    /// Marks (true) or clears (false) the cover's cells and repaints the field.
    using ToggleBoxAction = std::function<void(BaseBlockView*, const BlockVariant*, TileView*, bool)>;

    static constexpr float COVER_SCALE = 0.9f;
    /// Height of the price on a cover as a share of its label: one size for every price, with three
    /// digits fitting.
    static constexpr float PRICE_HEIGHT = 0.4f;
    /// Seconds of the pop when opened.
    static constexpr float OPEN_SECONDS = 0.3f;
    static constexpr engine::Color AFFORDABLE_COLOR{0, 1, 0, 1};
    static constexpr engine::Color UNAFFORDABLE_COLOR{1, 1, 1, 1};

    /// A cover was opened and paid: the id of its own lock.
    static inline engine::Event<int> OnOpened;
    /// Whether a level is running; without a handler the game service is asked.
    static inline engine::Hook<bool()> IsLevelRunning;

    void Init(const Models::LockData& data, TileView* centralTile, ToggleBoxAction toggleBoxAction);
    /// The tap: opens and pays when affordable, a level runs, play is not paused and the cover is not
    /// already opening. True when it opened.
    bool TryOpen();
    /// Back to the pool (or destroyed), its cells freed.
    void Destroy() override;
    Logic::IBlockController* Controller() override { return nullptr; }

    const Models::LockData& Data() const { return _lockData; }
    const BlockVariant* CurrentVariant() const { return _currentVariant; }
    TileView* CentralTile() const { return _centralTile.Get(); }
    bool IsInteractable() const { return _interactable; }
    bool IsOpened() const { return _isOpened; }

    void InjectFields() override;

  protected:
    /// The engine reports presses over the UI to the UI only.
    void OnMouseDown() override { TryOpen(); }
    void OnDestroy() override;

  private:
    void OnCoinsChanged(double value);
    bool LevelRuns() const;

    engine::Ref<tamsel::ResourcesService> _resourcesService;
    engine::Ref<Morvane::Logic::GameService> _gameService;
    Models::LockData _lockData;
    BlockVariant* _currentVariant = nullptr;
    engine::Ref<TileView> _centralTile;
    bool _interactable = false;
    bool _isOpened = false;
    ToggleBoxAction _toggleBoxAction;
    engine::ScopedSubscription _resourcesSubscription;
    engine::Tween _popTween;
};

}  // namespace Morvane::Tetris::View
