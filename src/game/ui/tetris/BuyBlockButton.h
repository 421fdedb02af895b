#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "framework/injector/InjectField.h"
#include "framework/services/ResourcesService.h"
#include "game/logic/GameService.h"
#include "game/logic/tetris/BlockPrice.h"

namespace Morvane::Tetris::View::UI {

/// The purchase button of the Tetris scene: pays the running block price out of the level's coins
/// ("coinInLevel") when the purchase handler makes a block. Clickable and green (button and price)
/// only while a level runs, its price is bound and the coins cover it; gray otherwise. The look is
/// brought up to date every frame, so it follows the level's start and the price as well as the coins.
class BuyBlockButton : public engine::Component, public tamsel::IInjectable {
  public:
    /// Binds the click and follows the level's coins. Shows the price and the look at once. Called
    /// by the block spawner, else on the button's first update; a second call only refreshes.
    void Init();
    /// Reads the price from the scene's running price.
    void SetPrice(std::shared_ptr<const Logic::BlockPrice> price) {
        PriceSource = [price = std::move(price)] { return price ? price->Price() : 0; };
    }
    /// The label shows the current price in the short number form. It also catches up on its own
    /// once a frame, so a price bound after the button is shown before any purchase.
    void UpdatePrice();
    /// What a click does: with coins below the price nothing; otherwise asks OnClick and, when it made
    /// a block, takes the price read before the purchase off the coins.
    void Click();
    int Price() const { return PriceSource ? PriceSource() : 0; }
    bool IsAffordable() const { return _affordable; }

    void InjectFields() override;

    /// The purchase handler (the block spawner): true when a block was made. Unbound: no purchase.
    engine::Hook<bool()> OnClick;
    /// The running block price.
    std::function<int()> PriceSource;

    // Set by the template.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    /// The button's own picture; optional.
    engine::Ref<engine::Image> background;
    engine::Color grayTextColor{0.62f, 0.63f, 0.66f, 1};
    engine::Color greenTextColor{0.45f, 0.95f, 0.45f, 1};
    engine::Color grayButtonColor{0.30f, 0.32f, 0.36f, 1};
    engine::Color greenButtonColor{0.20f, 0.50f, 0.30f, 1};

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnChangeResource(const std::string& id);
    void RefreshLook();

    /// A level of the scene's game runs; true without a game service (nothing says otherwise).
    bool LevelRuns() const;

    engine::Ref<tamsel::ResourcesService> _resourcesService;
    engine::Ref<Morvane::Logic::GameService> _gameService;
    engine::ScopedSubscription _clickSubscription;
    engine::ScopedSubscription _resourceSubscription;
    bool _affordable = false;
    bool _initialized = false;
    int _shownPrice = 0;
    bool _priceShown = false;
};

}  // namespace Morvane::Tetris::View::UI
