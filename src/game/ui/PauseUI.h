#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Morvane::UI {

/// The pause of a running level, opened from the in-level screen: holds play still while shown and
/// offers to resume, to switch the sound, and to leave for the start screen (the level begins again
/// from its start). Escape or the back key resumes too, once the screen is shown.
class PauseUI : public tamsel::BaseUI {
  public:
    void OnClickResume();
    void OnClickSound();
    void OnClickHome();
    /// This screen holds one pause of the pause count.
    bool IsPausing() const { return _pausing; }

    // Set by the screen's template.
    engine::Ref<engine::Button> _resumeBtn;
    engine::Ref<engine::Button> _soundBtn;
    engine::Ref<engine::Button> _homeBtn;
    engine::Ref<engine::Text> _soundText;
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
    void RefreshSound();

    engine::ScopedSubscription _resumeSubscription;
    engine::ScopedSubscription _soundSubscription;
    engine::ScopedSubscription _homeSubscription;
    bool _pausing = false;
    bool _leaving = false;
};

}  // namespace Morvane::UI
