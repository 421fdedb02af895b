#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Prefab.h"
#include "game/view/PlayerView.h"
#include "game/view/dice/DiceView.h"
#include "game/view/dice/GridView.h"

namespace Morvane::Logic {
class Dice;
class DicePlayer;
}  // namespace Morvane::Logic

namespace Morvane::View {

class WeaponsContainer;

/// The Dice game's machine: builds the grid's cells on the current platform and a dice model for
/// every dice of the player, and hands the player the weapons container's shot.
class DicePlayerView : public PlayerView {
  public:
    void Init(Logic::Player* player) override;
    Logic::DicePlayer* GetDicePlayer() const { return PlayerAlive() ? _dicePlayer : nullptr; }
    GridView* CurrentGrid() const { return _gridView.Get(); }
    /// The dice models made so far, in the order their dice were added.
    const std::vector<engine::Ref<DiceView>>& DiceViews() const { return _diceViews; }

    // Set by the template.
    engine::Prefab<DiceView> _dicePrefab;
    engine::Ref<WeaponsContainer> _weaponsContainer;

  protected:
    void Clear() override;

  private:
    void OnAddedDice(const std::shared_ptr<Logic::Dice>& dice);

    engine::Ref<GridView> _gridView;
    Logic::DicePlayer* _dicePlayer = nullptr;
    engine::Subscription _addedSubscription;
    std::vector<engine::Ref<DiceView>> _diceViews;
};

}  // namespace Morvane::View
