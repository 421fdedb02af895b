/*
 * Wires the start screen's buttons: start and upgrades each open another screen through UIService,
 * while mute steps the sound switch and redraws its label and icon. Start hooks the buttons that
 * exist and OnDestroy unhooks them.
 */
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
    // The stored switches are loaded before RefreshMute reads them; the other way round the label
    // could show a state that is not the stored one.
    PlayerSwitches::Load();
    RefreshMute();
    if (_parts.startBtn)
        _startSubscription = _parts.startBtn->OnClick.Subscribe(this, [this] { OnClickStart(); });
    if (_parts.upgradesBtn)
        _upgradesSubscription = _parts.upgradesBtn->OnClick.Subscribe(this, [this] { OnClickUpgrades(); });
    if (_parts.muteBtn)
        _muteSubscription = _parts.muteBtn->OnClick.Subscribe(this, [this] { OnClickMute(); });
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

// Reads the state through PlayerSwitches, so there is no copy here to fall out of step.
void MainUI::RefreshMute() {
    PlayerSwitches::ShowSound(_parts.muteText.Get(), _parts.muteIcon.Get(), _parts.soundOnSprite,
                              _parts.soundOffSprite);
}

}  // namespace Morvane::UI
