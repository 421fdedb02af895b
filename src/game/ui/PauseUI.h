#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "game/ui/PlayerSwitches.h"

namespace Morvane::UI {

/// The pause of a running level, opened from the in-level screen: holds play still while shown and
/// offers to resume, the player's switches (sound, vibration, camera shake, shadows; each applies at
/// once), and to leave for the start screen (the level begins again from its start). Escape or the
/// back key resumes too, once the screen is shown.
class PauseUI : public tamsel::BaseUI {
  public:
    /// One of the player's switches: the button that turns it and the caption that says its setting.
    struct Switch {
        PlayerSwitches::Kind Kind = PlayerSwitches::Kind::Sound;
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::Text> Caption;
    };

    void OnClickResume();
    void OnClickSwitch(PlayerSwitches::Kind kind);
    void OnClickHome();
    /// This screen holds one pause of the pause count.
    bool IsPausing() const { return _pausing; }

    // Set by the screen's template.
    engine::Ref<engine::Button> _resumeBtn;
    engine::Ref<engine::Button> _homeBtn;
    std::vector<Switch> _switches;
    /// The sound switch's picture, on or off.
    engine::Ref<engine::Image> _soundIcon;
    std::string _soundOnSprite;
    std::string _soundOffSprite;

  protected:
    void Start() override;
    void Update() override;
    void ShowStart() override;
    void HideStart() override;
    void OnDestroy() override;

  private:
    void ReleasePause();
    void RefreshSwitches();

    engine::ScopedSubscription _resumeSubscription;
    engine::ScopedSubscription _homeSubscription;
    std::vector<engine::ScopedSubscription> _switchSubscriptions;
    bool _pausing = false;
    bool _leaving = false;
};

}  // namespace Morvane::UI
