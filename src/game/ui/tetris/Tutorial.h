#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/tween/Ease.h"
#include "engine/core/tween/Tween.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/Image.h"
#include "framework/injector/InjectField.h"
#include "framework/services/ResourcesService.h"
#include "game/logic/tetris/BlockPrice.h"
#include "game/ui/tetris/TutorialBlock.h"

namespace Morvane::Tetris {

/// The one-time overlay of the first level: armed when the stored level is 1, it opens at the first
/// change of the level's coins that makes a block affordable, pauses play through the pause count,
/// shows its pages one second apart in real time, and closes (resuming play) by its close button or
/// by a tap on its background, which skips the pages not yet shown.
class Tutorial : public engine::Component, public tamsel::IInjectable {
  public:
    /// Seconds of real time before the first page and between pages.
    static constexpr float PAGE_DELAY = 1;
    static constexpr float SHOW_FADE = 0.3f;
    static constexpr float HIDE_FADE = 0.1f;
    /// Colour of the dimming layer while shown.
    static constexpr engine::Color BACKGROUND{0, 0, 0, 0.96f};

    /// Hides the overlay and resumes play; nothing when it is not shown.
    void Close();
    bool IsArmed() const { return _isSubscribed; }
    bool IsShown() const { return _isShown; }

    /// Sets the graphic to `color` with alpha 0, then fades it to `color` in real time.
    static void ShowGraphic(engine::Graphic* graphic, engine::Color color, engine::Ease ease);
    /// Fades the graphic's alpha to 0 in real time.
    static engine::Tween HideGraphic(engine::Graphic* graphic);

    void InjectFields() override;

    /// Reads the price from the scene's running price.
    void SetPrice(std::shared_ptr<const Logic::BlockPrice> price) {
        PriceSource = [price = std::move(price)] { return price ? price->Price() : 0; };
    }

    /// The running block price.
    std::function<int()> PriceSource;

    // Set by the template.
    engine::Ref<engine::Image> background;
    /// Starts inactive; the showing routine activates it after the last page.
    engine::Ref<engine::Button> closeButton;
    /// A tap anywhere on the dimming layer; may be absent.
    engine::Ref<engine::Button> skipButton;
    std::vector<TutorialBlock> blocks;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnChangeResource(const std::string& id);
    void Unsubscribe();
    static engine::Routine<> ShowRoutine(engine::Ref<Tutorial> self);
    static engine::Routine<> HideRoutine(engine::Ref<Tutorial> self);

    engine::Ref<tamsel::ResourcesService> _resourcesService;
    engine::ScopedSubscription _resourceSubscription;
    engine::ScopedSubscription _closeSubscription;
    engine::ScopedSubscription _skipSubscription;
    engine::Coroutine _showRoutine;
    bool _isSubscribed = false;
    bool _isShown = false;
    /// This overlay holds one pause of the pause count.
    bool _isPausing = false;
};

}  // namespace Morvane::Tetris
