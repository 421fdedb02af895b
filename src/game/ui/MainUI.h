#pragma once

#include <string>
#include <utility>
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/audio/Sound.h"

#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "framework/injector/InjectField.h"
#include "framework/ui/BaseUI.h"
#include "game/logic/GameService.h"
#include "game/ui/PlayerSwitches.h"

namespace Morvane::UI {

/// The start screen of the game scene: start (leads to the dice choice), the upgrade screen, and
/// the sound switch, whose state is kept in the settings store.
class MainUI : public tamsel::BaseUI, public tamsel::IInjectable {
  public:
    /// Settings key of the sound switch: 1 muted, 0 sound on.
    static constexpr const char* MUTED_KEY = engine::Sound::MUTED_KEY;

    void OnClickStart();
    void OnClickUpgrades();
    void OnClickMute();
    void InjectFields() override;

    /// What the screen's template builds around the view.
    struct Parts {
        engine::Ref<engine::Button> startBtn;
        engine::Ref<engine::Button> upgradesBtn;
        engine::Ref<engine::Button> muteBtn;
        engine::Ref<engine::Text> muteText;
        engine::Ref<engine::Image> muteIcon;
        std::string soundOnSprite;
        std::string soundOffSprite;
    };
    /// Takes the parts whole; the template calls it once, as it builds the screen.
    void Setup(Parts parts) { _parts = std::move(parts); }

  protected:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<Logic::GameService> _gameService;

  private:
    void RefreshMute();

    Parts _parts;

    engine::ScopedSubscription _startSubscription;
    engine::ScopedSubscription _upgradesSubscription;
    engine::ScopedSubscription _muteSubscription;
};

}  // namespace Morvane::UI
