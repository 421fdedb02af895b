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
#include "game/ui/CoinBurst.h"
#include "game/ui/DiceUIView.h"

namespace Morvane::UI {

/// Shown when a level is complete: pays the level's coins into the wallet (once per screen), shows
/// the dice the level unlocks and leads to the next level. Pauses play until continued.
///
/// The reward counts up from 0 once the screen shows, in unscaled time, ticking as it goes, and lands
/// with a burst of coins; the level-complete sound plays once. Continuing during the count shows the
/// total first. What is paid is fixed when the screen shows, whatever the count shows.
class LevelCompleteUI : public tamsel::BaseUI, public tamsel::IInjectable {
  public:
    /// Seconds from the show to the count's start (the title lands first), and of the count.
    static constexpr float COUNT_DELAY = 0.15f;
    static constexpr float COUNT_SECONDS = 1.0f;
    /// The count's ticks: at most one per this many seconds, at this volume (under the level's fanfare).
    static constexpr float TICK_SECONDS = 0.085f;
    static constexpr float TICK_VOLUME = 0.3f;

    void OnClickContinue();
    void InjectFields() override;
    /// Coins paid by this screen; 0 before it showed.
    int RewardCoins() const { return _reward; }
    /// The amount the reward label shows now.
    int ShownCoins() const { return _shown; }
    bool IsCounting() const { return _counting; }
    /// The count or the burst that ends it is still on its way to its fullest moment.
    bool IsCelebrating() const;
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
    engine::Ref<CoinBurst> _burst;

  protected:
    void Start() override;
    void Update() override;
    void ShowStart() override;
    void OnDestroy() override;

    engine::Ref<Logic::GameService> _gameService;
    engine::Ref<tamsel::ResourcesService> _resourcesService;

  private:
    void ReleasePause();
    void ShowCount(int coins);
    void EndCount();

    engine::ScopedSubscription _continueSubscription;
    int _reward = 0;
    int _shown = 0;
    /// Seconds into the count; negative while it waits to start.
    float _countTime = 0;
    bool _counting = false;
    float _sinceTick = 0;
    bool _banked = false;
    bool _sounded = false;
    bool _paused = false;
    bool _continued = false;
};

}  // namespace Morvane::UI
