#include "game/ui/MainUI.h"

#include "engine/core/audio/Sound.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/injector/InjectService.h"
#include "framework/ui/UIService.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/StartDiceUI.h"

namespace Morvane::UI {

void MainUI::InjectFields() {
    tamsel::InjectService::Fill(_gameService);
}

void MainUI::Start() {
    engine::Sound::SetMuted(engine::SettingsStore::GetInt(MUTED_KEY, 0) != 0);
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
    // One of the two clicks is heard: the one before muting or the one after unmuting.
    engine::Sound::Play(engine::Sound::BUTTON);
    bool muted = !engine::Sound::IsMuted();
    engine::Sound::SetMuted(muted);
    engine::SettingsStore::SetInt(MUTED_KEY, muted ? 1 : 0);
    engine::Sound::Play(engine::Sound::BUTTON);
    RefreshMute();
}

void MainUI::RefreshMute() {
    if (_muteText) _muteText->SetText(engine::Sound::IsMuted() ? "SOUND: OFF" : "SOUND: ON");
}

}  // namespace Morvane::UI
