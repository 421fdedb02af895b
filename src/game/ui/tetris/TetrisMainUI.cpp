/*
 * Ties a start screen's two buttons to a click sound and the screen each one opens, with the start
 * button also raising an event for the player view. A button the template left unset is skipped
 * and gets no subscription.
 */
#include "game/ui/tetris/TetrisMainUI.h"

#include "engine/core/audio/Sound.h"
#include "framework/ui/UIService.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/tetris/TetrisStartDiceUI.h"
#include "game/view/tetris/TetrisPlayerView.h"

namespace Morvane::UI {

void TetrisMainUI::Start() {
    if (auto* button = _startButton.Get())
        _startSubscription = button->OnClick.Subscribe(this, [this] { OnClickStart(); });
    if (auto* button = _upgradesButton.Get())
        _upgradesSubscription = button->OnClick.Subscribe(this, [this] { OnClickUpgrades(); });
}

void TetrisMainUI::OnClickStart() {
    engine::Sound::Play(engine::Sound::BUTTON);
    // The event is static, so this screen needs no pointer to a player view.
    Tetris::View::TetrisPlayerView::OnStartPressed.Raise();
    tamsel::UIService::Show<TetrisStartDiceUI>();
}

void TetrisMainUI::OnClickUpgrades() {
    engine::Sound::Play(engine::Sound::BUTTON);
    tamsel::UIService::Show<DiceUpgradeUI>();
}

void TetrisMainUI::OnDestroy() {
    _startSubscription.Reset();
    _upgradesSubscription.Reset();
}

}  // namespace Morvane::UI
