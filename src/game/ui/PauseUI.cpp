/*
 * Holds the game paused while its screen is up and offers resume, switches and home. ShowStart
 * takes one pause on the counter, and whichever comes first of hiding, leaving or destruction
 * gives it back through ReleasePause. Once OnClickHome sets _leaving it stays set, so further taps
 * and keys do nothing while the scene loads.
 */
#include "game/ui/PauseUI.h"

#include "engine/core/audio/Sound.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/GameObject.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/ui/PauseCounter.h"
#include "framework/ui/UIService.h"
#include "game/ui/GameUI.h"
#include "game/ui/LevelCompleteUI.h"

namespace Morvane::UI {

void PauseUI::Start() {
    if (_resumeBtn) _resumeSubscription = _resumeBtn->OnClick.Subscribe(this, [this] { OnClickResume(); });
    if (_homeBtn) _homeSubscription = _homeBtn->OnClick.Subscribe(this, [this] { OnClickHome(); });
    // The callback takes its own copy of the kind, so it does not depend on the loop's row.
    for (const auto& row : _switches)
        if (auto* button = row.Button.Get())
            _switchSubscriptions.push_back(
                button->OnClick.Subscribe(this, [this, kind = row.Kind] { OnClickSwitch(kind); }));
    RefreshSwitches();
}

void PauseUI::Update() {
    BaseUI::Update();
    // Keys count, as taps do, once the screen is shown: the press that opened it does not close it.
    bool shown = IsShow() && (!_canvasGroup || _canvasGroup->Interactable());
    if (shown && (engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
                  engine::Input::GetKeyDown(engine::KeyCode::Back)))
        OnClickResume();
}

void PauseUI::ShowStart() {
    BaseUI::ShowStart();
    // A second show without a hide between must not push again, as ReleasePause pops just once.
    if (!_pausing) {
        _pausing = true;
        tamsel::PauseCounter::Push();
    }
    // Done at each show, as settings can change elsewhere between two shows.
    RefreshSwitches();
}

void PauseUI::HideStart() {
    BaseUI::HideStart();
    ReleasePause();
}

void PauseUI::OnDestroy() {
    ReleasePause();
}

void PauseUI::ReleasePause() {
    if (!_pausing) return;
    _pausing = false;
    tamsel::PauseCounter::Pop();
}

void PauseUI::OnClickResume() {
    if (!IsShow() || _leaving) return;
    engine::Sound::Play(engine::Sound::BUTTON);
    auto* service = tamsel::UIService::Instance();
    // Without a GameUI prefab there is no in-level screen to go back to, so this one just hides.
    if (service && service->GetPrefab(typeid(GameUI), false))
        tamsel::UIService::Show<GameUI>();
    else
        tamsel::UIService::Hide(this);
}

void PauseUI::OnClickSwitch(PlayerSwitches::Kind kind) {
    if (_leaving) return;
    PlayerSwitches::Next(kind);
    RefreshSwitches();
}

void PauseUI::OnClickHome() {
    if (!IsShow() || _leaving) return;
    _leaving = true;
    engine::Sound::Play(engine::Sound::BUTTON);
    // The loader waits in scaled time: the pause ends before the request.
    ReleasePause();
    tamsel::SceneLoader::LoadScene(LevelCompleteUI::StoredTypeScene());
}

void PauseUI::RefreshSwitches() {
    for (const auto& row : _switches) {
        // The sound row has a picture to update as well as a caption, so it goes through
        // ShowSound.
        if (row.Kind == PlayerSwitches::Kind::Sound)
            PlayerSwitches::ShowSound(row.Caption.Get(), _soundIcon.Get(), _soundOnSprite, _soundOffSprite);
        else if (auto* caption = row.Caption.Get())
            caption->SetText(PlayerSwitches::Caption(row.Kind));
    }
}

}  // namespace Morvane::UI
