/*
 * Sets up, prices and opens the cover over a locked place on the field. Init binds the cover to
 * its lock data, follows the coin updates and has the toggle action mark its cells. Each coin
 * update then recolours the price and decides whether a tap counts. TryOpen checks, starts the
 * shrink and spends the price; when the shrink ends, Destroy frees the cells through the same
 * action.
 */
#include "game/view/tetris/LockedBlockView.h"

#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "framework/utils/ConvertUtil.h"
#include "game/logic/GameService.h"
#include "game/logic/MorvaneGame.h"
#include "game/view/tetris/TileView.h"

namespace Morvane::Tetris::View {

void LockedBlockView::InjectFields() {
    tamsel::InjectService::Fill(_resourcesService);
    tamsel::InjectService::Fill(_gameService);
}

void LockedBlockView::Init(const Models::LockData& data, TileView* centralTile,
                           ToggleBoxAction toggleBoxAction) {
    _resourcesSubscription.Reset();
    // A pop left running from an earlier use would shrink the newly set up cover and end in
    // Destroy.
    _popTween.Kill();
    _interactable = false;
    _isOpened = false;
    tamsel::InjectService::BindFields(this);
    if (auto* resources = _resourcesService.Get())
        _resourcesSubscription = resources->OnUserUpdate.Subscribe(
            this, [this](const std::string& id, double value, engine::Transform*) {
                if (id == tamsel::ResourcesService::CoinInLevelKey) OnCoinsChanged(value);
            });
    _lockData = data;
    InitVariant(_lockData.BlockModel.get(), _currentVariant);
    FitCollider(_lockData.BlockModel.get());
    if (_currentVariant)
        _currentVariant->SetText(Utils::ConvertUtil::ConvertFloat(static_cast<float>(_lockData.UnlockPrice)),
                                 UNAFFORDABLE_COLOR);
    auto* transform = GetTransform();
    transform->SetLocalScale(engine::Vector3::one() * COVER_SCALE);
    // Moves the root so that the variant, not the root, lands on the tile. With the tile at x 5,
    // the root at 2 and the variant at 3, the root goes to 5 + (2 - 3) = 4. The offset is measured
    // after scaling, since the scale changes it.
    if (centralTile && _currentVariant && _currentVariant->Transform)
        transform->SetPosition(centralTile->GetTransform()->Position() +
                               (transform->Position() - _currentVariant->Transform->Position()));
    _centralTile = centralTile;
    _toggleBoxAction = std::move(toggleBoxAction);
    if (_toggleBoxAction) _toggleBoxAction(this, _currentVariant, centralTile, true);
}

void LockedBlockView::OnCoinsChanged(double value) {
    // Reaching the price exactly is enough: at a price of 100, 99 coins leave the cover locked and
    // 100 open it.
    _interactable = value >= _lockData.UnlockPrice;
    if (_currentVariant)
        _currentVariant->SetText(_currentVariant->Label(),
                                 _interactable ? AFFORDABLE_COLOR : UNAFFORDABLE_COLOR);
}

bool LockedBlockView::LevelRuns() const {
    // A missing service or game counts as not running.
    const bool running = _gameService && _gameService->Game() && _gameService->Game()->IsStart();
    return IsLevelRunning.Call(running);
}

bool LockedBlockView::TryOpen() {
    if (!_interactable || _isOpened || engine::Time::TimeScale() == 0 || !LevelRuns()) return false;
    auto* resources = _resourcesService.Get();
    // The coins are read again: a stale affordability never opens a lock on credit.
    if (!resources || resources->GetCoinsInLevel() < _lockData.UnlockPrice) return false;
    // Set before the payment, so a further tap during the pop is refused and the price is spent
    // once.
    _isOpened = true;
    _popTween = engine::Tweens::Scale(GetTransform(), 0.0f, OPEN_SECONDS)
                    .SetEase(engine::Ease::OutBounce)
                    .OnComplete([this] { Destroy(); });
    // The opened lock is stored by a listener: the price and the open lock reach the store together.
    resources->Spend(tamsel::ResourcesService::CoinInLevelKey, _lockData.UnlockPrice,
                     [id = _lockData.ID] { OnOpened.Raise(id); });
    return true;
}

void LockedBlockView::Destroy() {
    // Moved out first, so a second Destroy finds no action and the cells are cleared only once.
    auto toggle = std::move(_toggleBoxAction);
    _toggleBoxAction = nullptr;
    _resourcesSubscription.Reset();
    ReturnOrDestroy();
    if (toggle) toggle(this, _currentVariant, _centralTile.Get(), false);
}

void LockedBlockView::OnDestroy() {
    _resourcesSubscription.Reset();
    // The pop's completion holds a bare pointer to this cover, so it must not outlive it.
    _popTween.Kill();
}

}  // namespace Morvane::Tetris::View
