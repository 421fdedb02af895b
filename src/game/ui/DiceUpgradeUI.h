#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/ScrollSnap.h"
#include "framework/injector/InjectField.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/TextWithIcon.h"
#include "game/logic/GameService.h"
#include "game/ui/DicePanelView.h"

namespace Morvane::Configs {
class GameConfig;
}

namespace Morvane::UI {

/// Permanent face upgrades between levels: one page per unlocked dice, paged by a snapping
/// scroller. Rebuilds its pages each time it is shown; the close button goes back to the start
/// screen. The swipe hint shows only when there is another page to swipe to.
class DiceUpgradeUI : public tamsel::BaseUI, public tamsel::IInjectable {
  public:
    void InjectFields() override;
    void OnClickClose();

    // Set by the screen's template.
    std::vector<engine::Ref<DicePanelView>> _panels;
    engine::Ref<engine::ScrollSnap> _scrollSnap;
    engine::Ref<engine::Button> _closeBtn;
    /// Says the pages can be swiped; shown only when there is more than one.
    engine::Ref<engine::GameObject> _swipeHint;
    /// Beside a lock: after which level the next dice comes; hidden once every dice is there.
    engine::Ref<tamsel::TextWithIcon> _nextDiceTag;
    /// "NEXT DICE AFTER LEVEL 4"; empty when no dice is still to come after `level`.
    static std::string NextDiceText(const Configs::GameConfig& config, int level);

  protected:
    void Start() override;
    void ShowStart() override;

    engine::Ref<Logic::GameService> _gameService;
    engine::Ref<tamsel::ResourcesService> _resourcesService;

  private:
    engine::ScopedSubscription _closeSubscription;
};

}  // namespace Morvane::UI
