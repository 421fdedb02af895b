#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Sprite.h"
#include "framework/injector/InjectField.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/TextWithIcon.h"

namespace Morvane::UI {

/// A button that pays `_price` of `_resourceId` for an effect. It is clickable only while the
/// owned amount covers the price, and the click checks again before paying, so the amount never
/// goes below zero. An effect that cannot happen now (its precondition says no) costs nothing.
class PriceButton : public engine::Component, public tamsel::IInjectable {
  public:
    /// `callback` runs after the price was taken; `precondition`, when given, runs first and a false
    /// answer leaves the coins untouched.
    void Init(int price, std::function<void()> callback, std::function<bool()> precondition = nullptr);
    /// Nothing is for sale: the button shows `label` (such as "MAX") without a price or coin and cannot be
    /// clicked, until the next Init.
    void ShowSoldOut(const std::string& label);
    bool IsSoldOut() const { return !_soldOutLabel.empty(); }
    void Refresh();
    int Price() const { return _price; }
    /// Owned amount covers the price (and the button shows so).
    bool IsAffordable() const { return _affordable; }
    /// What a click does; the button's own click calls it.
    void OnClick();

    void InjectFields() override;

    // Set by the screen's template.
    std::string _resourceId = tamsel::ResourcesService::CoinKey;
    engine::Sprite _enabledBg;
    engine::Sprite _disabledBg;
    engine::Color _enabledColor{0.25f, 0.70f, 0.35f, 1};
    engine::Color _disabledColor{0.35f, 0.36f, 0.40f, 1};
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<tamsel::TextWithIcon> _priceText;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<tamsel::ResourcesService> _resourcesService;
    engine::Ref<engine::Button> _btn;
    int _price = 0;
    bool _affordable = false;
    std::string _soldOutLabel;
    std::function<void()> _callbackComplete;
    std::function<bool()> _precondition;
    engine::ScopedSubscription _clickSubscription;
    engine::ScopedSubscription _resourceSubscription;
};

}  // namespace Morvane::UI
