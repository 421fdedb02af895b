#include "game/ui/tetris/BuyBlockButton.h"

#include "engine/core/audio/Sound.h"
#include "framework/injector/InjectService.h"
#include "framework/utils/ConvertUtil.h"
#include "game/logic/MorvaneGame.h"

namespace Morvane::Tetris::View::UI {

void BuyBlockButton::InjectFields() {
    tamsel::InjectService::Fill(_resourcesService);
    tamsel::InjectService::Fill(_gameService);
}

bool BuyBlockButton::LevelRuns() const {
    if (!_gameService) return true;
    auto* game = _gameService->Game();
    return game && game->IsStart();
}

void BuyBlockButton::Init() {
    if (!_initialized) {
        _initialized = true;
        tamsel::InjectService::BindFields(this);
        if (auto* btn = button.Get()) _clickSubscription = btn->OnClick.Subscribe(this, [this] { Click(); });
        if (auto* service = _resourcesService.Get())
            _resourceSubscription = service->OnUserUpdate.Subscribe(
                this, [this](const std::string& id, double, engine::Transform*) { OnChangeResource(id); });
    }
    // Before the first purchase the label and the look are already those of the first price.
    UpdatePrice();
    if (_resourcesService) RefreshLook();
}

void BuyBlockButton::Start() {
    // A scene that never hands the button to a spawner still gets a working button.
    if (!_initialized) Init();
}

void BuyBlockButton::Update() {
    if (!_priceShown || Price() != _shownPrice) UpdatePrice();
    if (_initialized) RefreshLook();
}

void BuyBlockButton::UpdatePrice() {
    _shownPrice = Price();
    _priceShown = true;
    if (auto* label = text.Get())
        label->SetText(Utils::ConvertUtil::ConvertFloat(static_cast<float>(_shownPrice)));
}

void BuyBlockButton::Click() {
    auto* service = _resourcesService.Get();
    if (!service) return;
    engine::Sound::Play(engine::Sound::BUTTON);
    const int coins = service->GetResourceValueInt(tamsel::ResourcesService::CoinInLevelKey, 0);
    const int price = Price();
    // The coins may have changed since the look was last set; they are checked where they are spent.
    if (coins < price || !PriceSource || !LevelRuns()) {
        RefreshLook();
        return;
    }
    if (!OnClick.Call(false)) return;
    // A change by the price, so coins that arrived during the purchase are kept.
    service->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, -price);
    UpdatePrice();
    RefreshLook();
}

void BuyBlockButton::OnChangeResource(const std::string& id) {
    if (id == tamsel::ResourcesService::CoinInLevelKey) RefreshLook();
}

void BuyBlockButton::RefreshLook() {
    auto* service = _resourcesService.Get();
    if (!service) return;
    // Before its price is bound, or before the level runs, nothing can be bought.
    _affordable = PriceSource && LevelRuns() &&
                  service->IsEnoughResources(tamsel::ResourcesService::CoinInLevelKey, Price());
    if (auto* btn = button.Get(); btn && btn->Interactable() != _affordable)
        btn->SetInteractable(_affordable);
    if (auto* label = text.Get()) label->SetColor(_affordable ? greenTextColor : grayTextColor);
    if (auto* image = background.Get()) image->SetColor(_affordable ? greenButtonColor : grayButtonColor);
}

void BuyBlockButton::OnDestroy() {
    _clickSubscription.Reset();
    _resourceSubscription.Reset();
}

}  // namespace Morvane::Tetris::View::UI
