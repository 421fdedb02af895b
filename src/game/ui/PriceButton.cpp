/*
 * Keeps a buy button in step with what the player owns and takes the payment on a click. Enabling
 * binds the resources service and subscribes to the button and to resource updates, and disabling
 * drops both subscriptions. Init, ShowSoldOut, updates of the button's own resource and clicks all
 * end in Refresh, which redraws the button from the current amount and price.
 */
#include "game/ui/PriceButton.h"

#include "engine/core/audio/Sound.h"
#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"

namespace Morvane::UI {

void PriceButton::InjectFields() {
    tamsel::InjectService::Fill(_resourcesService);
}

void PriceButton::Awake() {
    _btn = GetComponent<engine::Button>();
    tamsel::InjectService::BindFields(this);
    Refresh();
}

void PriceButton::OnEnable() {
    tamsel::InjectService::BindFields(this);
    if (_btn) _clickSubscription = _btn->OnClick.Subscribe(this, [this] { OnClick(); });
    if (auto* service = _resourcesService.Get())
        _resourceSubscription =
            service->OnUserUpdate.Subscribe(this, [this](const std::string& id, double, engine::Transform*) {
                // Updates for other resources are ignored, as they can't change whether this price
                // is covered.
                if (id == _resourceId) Refresh();
            });
    Refresh();
}

void PriceButton::OnDisable() {
    _clickSubscription.Reset();
    _resourceSubscription.Reset();
}

void PriceButton::Init(int price, std::function<void()> callback, std::function<bool()> precondition) {
    _price = price;
    _callbackComplete = std::move(callback);
    _precondition = std::move(precondition);
    _soldOutLabel.clear();
    Refresh();
}

void PriceButton::ShowSoldOut(const std::string& label) {
    _price = 0;
    _callbackComplete = nullptr;
    // OnClick is public and the price is now 0, so this refusal is what stops a direct call from
    // spending.
    _precondition = [] { return false; };
    // A non-empty label is what marks the button as sold out, so an empty one must be replaced.
    _soldOutLabel = label.empty() ? "MAX" : label;
    Refresh();
}

void PriceButton::Refresh() {
    auto* service = _resourcesService.Get();
    // Owning exactly the price is enough: 50 covers a price of 50, 49 does not. Without a service
    // the button stays disabled.
    _affordable = !IsSoldOut() && service && service->GetResourceValueInt(_resourceId, 0) >= _price;
    if (auto* bg = _bgImage.Get()) {
        const engine::Sprite& sprite = _affordable ? _enabledBg : _disabledBg;
        if (sprite.IsValid()) bg->SetSprite(sprite);
        bg->SetColor(_affordable ? _enabledColor : _disabledColor);
    }
    if (auto* btn = _btn.Get()) btn->SetInteractable(_affordable);
    if (auto* text = _priceText.Get()) {
        text->SetText(IsSoldOut() ? _soldOutLabel : std::to_string(_price));
        if (auto* icon = text->Icon()) icon->GetGameObject()->SetActive(!IsSoldOut());
    }
}

void PriceButton::OnClick() {
    engine::Sound::Play(engine::Sound::BUTTON);
    auto* service = _resourcesService.Get();
    // The amount may have changed since the last refresh; check it where it is spent.
    if (!service || !service->IsEnoughResources(_resourceId, _price) || (_precondition && !_precondition())) {
        Refresh();
        return;
    }
    // What the price buys is often stored at once (an upgrade): both reach the store together.
    service->Spend(_resourceId, _price, _callbackComplete);
    Refresh();
}

}  // namespace Morvane::UI
