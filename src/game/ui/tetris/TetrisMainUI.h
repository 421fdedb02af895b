#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ui/Button.h"
#include "framework/ui/BaseUI.h"

namespace Morvane::UI {

/// The start screen of the Tetris scene: its start button reveals the block spawner (OnStart) and
/// leads to the dice choice.
class TetrisMainUI : public tamsel::BaseUI {
  public:
    /// The start button was pressed; raised before the dice choice shows.
    static inline engine::Event<> OnStart;

    void OnClickStart();

    // Set by the screen's template.
    engine::Ref<engine::Button> _startButton;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::ScopedSubscription _startSubscription;
};

}  // namespace Morvane::UI
