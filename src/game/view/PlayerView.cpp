/*
 * Connects a logic player to its machine in the scene. Init binds the view link, subscribes to the
 * player's move and stay events, picks the platform and hands each weapon view the weapon the
 * player returns for it. From then on the events drive SetIsMove, which triggers the body
 * animators and the current platform, until Clear cuts the connections.
 */
#include "game/view/PlayerView.h"

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "game/logic/Player.h"
#include "game/view/PlatformView.h"

#include "game/view/weapons/WeaponView.h"

namespace Morvane::View {

void PlayerView::Init(Logic::Player* player) {
    // Lets Init run again: the old player's events are dropped before the new one's are taken. A
    // null player just leaves the view unbound.
    Clear();
    _player = player;
    if (!_player) return;
    _viewLink.Bind(_player->ViewLink());
    _moveSubscription = _player->OnMove.Subscribe(this, [this] { SetIsMove(true); });
    _staySubscription = _player->OnStay.Subscribe(this, [this] { SetIsMove(false); });
    ChoosePlatform();
    for (auto* view : GetComponentsInChildren<WeaponView>())
        view->Init(_player->AddedWeapon(*view, view->Config()));
}

void PlayerView::ChoosePlatform() {
    // Exactly one platform shows: the last that fits, or the first when none fits.
    const engine::Vector2Int size = _player->GridSize();
    PlatformView* chosen = nullptr;
    // There is no break, so a later platform of the same size wins. With platforms of 3x3 and 4x4
    // and a grid of 5x5 nothing matches, and the 3x3 one is shown with a warning.
    for (auto& platform : _platforms)
        if (platform && platform->Size() == size) chosen = platform.Get();
    if (!chosen) {
        for (auto& platform : _platforms)
            if (platform) {
                chosen = platform.Get();
                break;
            }
        if (chosen)
            engine::Debug::LogWarning("PlayerView: no platform fits the grid size " + std::to_string(size.x) +
                                      "x" + std::to_string(size.y) + "; showing the first one");
    }
    _currentPlatform = chosen;
    for (auto& platform : _platforms)
        if (platform) platform->GetGameObject()->SetActive(platform.Get() == chosen);
}

void PlayerView::SetIsMove(bool isMove) {
    if (_isMove == isMove) return;
    _isMove = isMove;
    for (auto& animator : _animators)
        if (animator) animator->SetTrigger(isMove ? "move" : "stay");
    if (auto* platform = _currentPlatform.Get()) platform->SetIsMove(isMove);
}

engine::Vector3 PlayerView::GetPosition() const {
    return GetTransform()->Position();
}

void PlayerView::SetPosition(engine::Vector3 position) {
    GetTransform()->SetPosition(position);
}

// Can run repeatedly, as Init and OnDestroy both call it. Afterwards PlayerAlive is false and
// Player() returns null.
void PlayerView::Clear() {
    _viewLink.Reset();
    _moveSubscription.Unsubscribe();
    _staySubscription.Unsubscribe();
    _player = nullptr;
}

}  // namespace Morvane::View
