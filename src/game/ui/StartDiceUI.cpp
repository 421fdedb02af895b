/*
 * Offers the available dice and turns the first accepted tap into a level start. OnStart makes a
 * cell for each dice, and each cell hands its card back to OnClickDice, which locks the choice,
 * gives the dice to the player, shows the in-level screen and starts the level. The game, level
 * and player are looked up anew on each use, and if one is absent the step ends without effect.
 */
#include "game/ui/StartDiceUI.h"

#include <string>

#include "engine/core/audio/Sound.h"
#include "framework/injector/InjectService.h"
#include "framework/ui/UIService.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/Player.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/ui/GameUI.h"

namespace Morvane::UI {

void StartDiceUI::InjectFields() {
    tamsel::InjectService::Fill(_gameService);
    tamsel::InjectService::Fill(_resourcesService);
}

void StartDiceUI::OnStart() {
    tamsel::InjectService::BindFields(this);
    auto* game = _gameService ? _gameService->Game() : nullptr;
    auto* player = game && game->Level() ? game->Level()->Player() : nullptr;
    if (!player) return;
    const auto& dices = player->AvailableDices();
    SetBackground(static_cast<int>(dices.size()));
    for (size_t i = 0; i < dices.size(); ++i) {
        // A cell that could not be made is skipped, and the remaining dice keep their own index
        // and place.
        auto* cell = AddedCell(static_cast<int>(i));
        if (!cell) continue;
        cell->Init(std::make_shared<Logic::Card>(_config, dices[i]),
                   [this](std::shared_ptr<Logic::Card> card) { OnClickDice(std::move(card)); });
    }
}

void StartDiceUI::SetBackground(int dicesCount) {
    // Exactly one of the two is active: three dice still use the first, four switch to the second.
    if (_bgLine1) _bgLine1->SetActive(dicesCount <= LINE_SIZE);
    if (_bgLine2) _bgLine2->SetActive(dicesCount > LINE_SIZE);
}

CardSelectionCellView* StartDiceUI::AddedCell(int index) {
    // Indices 0 to 2 go to the first line, 3 and above to the second.
    auto* parent = index < LINE_SIZE ? _cellsParentLine1.Get() : _cellsParentLine2.Get();
    auto* cell = engine::Instantiate(_cellPrefab, parent);
    if (!cell) return nullptr;
    cell->GetGameObject()->SetName("DiceChoice" + std::to_string(index));
    _cellViews.emplace_back(cell);
    return cell;
}

void StartDiceUI::OnClickDice(std::shared_ptr<Logic::Card> card) {
    // One dice and one start per level, however fast the cells are tapped.
    if (_started || !card) return;
    tamsel::InjectService::BindFields(this);
    auto* game = _gameService ? _gameService->Game() : nullptr;
    auto* player =
        game && game->Level() ? dynamic_cast<Logic::DicePlayer*>(game->Level()->Player()) : nullptr;
    // Only a DicePlayer can take the dice. Leaving before _started is set means a failed tap
    // doesn't use up the choice.
    if (!player) return;
    _started = true;
    engine::Sound::Play(engine::Sound::BUTTON);
    for (auto& cell : _cellViews)
        if (cell && cell->GetButton()) cell->GetButton()->SetInteractable(false);
    // The dice is added before the level starts, so the player enters it already holding the
    // choice.
    player->AddedDice(card->WeaponType());
    StartLevel();
}

void StartDiceUI::StartLevel() {
    tamsel::UIService::Show<GameUI>();
    auto* game = _gameService ? _gameService->Game() : nullptr;
    if (game) game->StartLevel(_resourcesService.Get());
}

}  // namespace Morvane::UI
