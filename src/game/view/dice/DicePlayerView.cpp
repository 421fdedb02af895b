/*
 * Connects the Dice game's logic player to its scene objects. Init takes the grid view from the
 * current platform, gives it the logic grid, then makes a view for the dice already present and
 * for those announced later. A player of another kind stops Init after the base part.
 */
#include "game/view/dice/DicePlayerView.h"

#include "engine/core/scene/GameObject.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/view/PlatformView.h"
#include "game/view/dice/NonPhysicDiceView.h"

#include "game/view/weapons/WeaponsContainer.h"

namespace Morvane::View {

void DicePlayerView::Init(Logic::Player* player) {
    PlayerView::Init(player);
    _dicePlayer = dynamic_cast<Logic::DicePlayer*>(player);
    if (!_dicePlayer) return;
    _addedSubscription = _dicePlayer->OnAddedDice.Subscribe(
        this, [this](const std::shared_ptr<Logic::Dice>& dice) { OnAddedDice(dice); });
    PlatformView* platform = _currentPlatform.Get();
    _gridView = platform ? platform->Grid() : nullptr;
    // The grid is set up before the dice, whose views are created under its transform.
    if (auto* grid = _gridView.Get()) grid->Init(_dicePlayer->Grid());
    for (const auto& dice : _dicePlayer->Dices()) OnAddedDice(dice);
    if (auto* weapons = _weaponsContainer.Get()) weapons->Init(_dicePlayer);
    _isMove = true;
    SetIsMove(false);
}

void DicePlayerView::OnAddedDice(const std::shared_ptr<Logic::Dice>& dice) {
    GridView* grid = _gridView.Get();
    if (!grid || !dice) return;
    DiceView* view = engine::Instantiate(_dicePrefab, grid->GetTransform());
    if (!view) return;
    // A tweened dice moves in the cells' own coordinates.
    if (dynamic_cast<NonPhysicDiceView*>(view) && grid->CellsParent())
        view->GetTransform()->SetParent(grid->CellsParent(), false);
    // Init comes after the parenting because it puts the dice at its start position.
    view->Init(dice);
    _diceViews.emplace_back(view);
}

void DicePlayerView::Clear() {
    PlayerView::Clear();
    _addedSubscription.Unsubscribe();
    _dicePlayer = nullptr;
}

}  // namespace Morvane::View
