#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ui/Button.h"
#include "framework/ui/BaseUI.h"

namespace Morvane::UI {

/// The start screen of the Tetris scene: its start button reveals the block spawner
/// (TetrisPlayerView::OnStartPressed) and leads to the dice choice; its upgrades button opens the face
/// upgrades, which the Tetris dice take.
class TetrisMainUI : public tamsel::BaseUI {
  public:
    void OnClickStart();
    void OnClickUpgrades();

    // Set by the screen's template.
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Button> _upgradesButton;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::ScopedSubscription _startSubscription;
    engine::ScopedSubscription _upgradesSubscription;
};

}  // namespace Morvane::UI
