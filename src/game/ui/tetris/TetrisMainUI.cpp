#include "game/ui/tetris/TetrisMainUI.h"

#include "engine/core/audio/Sound.h"
#include "framework/ui/UIService.h"
#include "game/ui/tetris/TetrisStartDiceUI.h"

namespace Morvane::UI {

void TetrisMainUI::Start() {
    if (auto* button = _startButton.Get())
        _startSubscription = button->OnClick.Subscribe(this, [this] { OnClickStart(); });
}

void TetrisMainUI::OnClickStart() {
    engine::Sound::Play(engine::Sound::BUTTON);
    OnStart.Raise();
    tamsel::UIService::Show<TetrisStartDiceUI>();
}

void TetrisMainUI::OnDestroy() {
    _startSubscription.Reset();
}

}  // namespace Morvane::UI
