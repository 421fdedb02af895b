#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "framework/injector/InjectField.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/TextWithIcon.h"
#include "game/logic/GameService.h"
#include "game/ui/CardSelectionCellView.h"
#include "game/ui/DiceUIView.h"

namespace Morvane::UI {

/// Shown when a level is complete: pays the level's coins into the wallet (once per screen), shows
/// the dice the level unlocks and leads to the next level. Pauses play until continued.
class LevelCompleteUI : public tamsel::BaseUI, public tamsel::IInjectable {
  public:
    void OnClickContinue();
    void InjectFields() override;
    /// Coins paid by this screen; 0 before it showed.
    int RewardCoins() const { return _reward; }
    /// The build index of the game scene of the stored game type: what continuing (or leaving a level)
    /// loads.
    static int StoredTypeScene();

    // Set by the screen's template.
    engine::Ref<engine::Button> _continueBtn;
    engine::Ref<engine::GameObject> _newDicePanel;
    engine::Ref<tamsel::TextWithIcon> _rewardText;
    engine::Ref<DiceUIView> _diceUI;
    /// The new dice's icon and name, from its content.
    engine::Ref<tamsel::TextWithIcon> _diceTag;
    std::vector<CardSelectionCellView::BgType> _bgs;

  protected:
    void Start() override;
    void ShowStart() override;
    void OnDestroy() override;

    engine::Ref<Logic::GameService> _gameService;
    engine::Ref<tamsel::ResourcesService> _resourcesService;

  private:
    void ReleasePause();

    engine::ScopedSubscription _continueSubscription;
    int _reward = 0;
    bool _banked = false;
    bool _paused = false;
    bool _continued = false;
};

}  // namespace Morvane::UI
