#include "game/ui/MainUI.h"

#include "engine/core/audio/Sound.h"
#include "framework/injector/InjectService.h"
#include "framework/ui/UIService.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/StartDiceUI.h"

namespace Morvane::UI {

void MainUI::InjectFields() {
    tamsel::InjectService::Fill(_gameService);
}

void MainUI::Start() {
    PlayerSwitches::Load();
    RefreshMute();
    if (_startBtn) _startSubscription = _startBtn->OnClick.Subscribe(this, [this] { OnClickStart(); });
    if (_upgradesBtn)
        _upgradesSubscription = _upgradesBtn->OnClick.Subscribe(this, [this] { OnClickUpgrades(); });
    if (_muteBtn) _muteSubscription = _muteBtn->OnClick.Subscribe(this, [this] { OnClickMute(); });
}

void MainUI::OnDestroy() {
    _startSubscription.Reset();
    _upgradesSubscription.Reset();
    _muteSubscription.Reset();
}

void MainUI::OnClickStart() {
    engine::Sound::Play(engine::Sound::BUTTON);
    tamsel::InjectService::BindFields(this);
    tamsel::UIService::Show<StartDiceUI>();
}

void MainUI::OnClickUpgrades() {
    engine::Sound::Play(engine::Sound::BUTTON);
    tamsel::UIService::Show<DiceUpgradeUI>();
}

void MainUI::OnClickMute() {
    PlayerSwitches::Next(PlayerSwitches::Kind::Sound);
    RefreshMute();
}

void MainUI::RefreshMute() {
    PlayerSwitches::ShowSound(_muteText.Get(), _muteIcon.Get(), _soundOnSprite, _soundOffSprite);
}

}  // namespace Morvane::UI
