/*
 * Offers the dice a player can really use and starts the level with the one tapped. OnStart fills
 * one cell per offered dice, and a tap brings the cell's card back to OnClickDice, which looks up
 * the dice model again, adds it to the player and checks that it arrived. Player and config are
 * fetched afresh on each use instead of being stored.
 */
#include "game/ui/tetris/TetrisStartDiceUI.h"

#include "engine/core/audio/Sound.h"
#include "framework/injector/InjectService.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/dice/Card.h"
#include "game/logic/tetris/ITetrisPlayerView.h"
#include "game/logic/tetris/TetrisPlayerController.h"

namespace Morvane::UI {

// Null when the service, game, level or player is missing, and also when the player is of another
// kind, since the dynamic_cast then fails.
Tetris::Logic::TetrisPlayerController* TetrisStartDiceUI::TetrisPlayer() const {
    auto* game = _gameService ? _gameService->Game() : nullptr;
    auto* player = game && game->Level() ? game->Level()->Player() : nullptr;
    return dynamic_cast<Tetris::Logic::TetrisPlayerController*>(player);
}

const Tetris::Models::TetrisConfig* TetrisStartDiceUI::Config() const {
    if (tetrisConfig) return tetrisConfig.get();
    auto* player = TetrisPlayer();
    auto* view = player ? player->TetrisView() : nullptr;
    return view ? view->Config() : nullptr;
}

std::vector<std::shared_ptr<Configs::DiceConfig>> TetrisStartDiceUI::OfferedDices() {
    // Has to come first: TetrisPlayer and Config reach the game through an injected field.
    tamsel::InjectService::BindFields(this);
    std::vector<std::shared_ptr<Configs::DiceConfig>> offered;
    auto* player = TetrisPlayer();
    const auto* config = Config();
    if (!player || !config) return offered;
    auto* view = player->TetrisView();
    for (const auto& dice : player->AvailableDices()) {
        if (!dice || !config->GetDiceModel(dice->WeaponType)) continue;
        // Without a view no dice is offered, even if tetrisConfig supplies the models.
        if (!view || !view->HasWeaponView(dice->WeaponType)) continue;
        offered.push_back(dice);
    }
    return offered;
}

void TetrisStartDiceUI::OnStart() {
    const auto dices = OfferedDices();
    SetBackground(static_cast<int>(dices.size()));
    for (size_t i = 0; i < dices.size(); ++i) {
        auto* cell = AddedCell(static_cast<int>(i));
        if (!cell) continue;
        cell->Init(std::make_shared<Logic::Card>(_config, dices[i]),
                   [this](std::shared_ptr<Logic::Card> card) { OnClickDice(std::move(card)); });
    }
}

void TetrisStartDiceUI::OnClickDice(std::shared_ptr<Logic::Card> card) {
    if (_tetrisStarted || !card) return;
    tamsel::InjectService::BindFields(this);
    auto* player = TetrisPlayer();
    const auto* config = Config();
    auto model = player && config ? config->GetDiceModel(card->WeaponType()) : nullptr;
    if (!model) return;
    const int before = player->DicesCount();
    player->AddDice(model);
    // No anchor or no weapon view: nothing was added, so the level does not start without a dice.
    if (player->DicesCount() <= before) return;
    // Set only after the dice count has grown, so a failed tap can be followed by another, while a
    // later tap cannot add a second dice.
    _tetrisStarted = true;
    engine::Sound::Play(engine::Sound::BUTTON);
    for (const auto& cell : CellViews())
        if (cell && cell->GetButton()) cell->GetButton()->SetInteractable(false);
    StartLevel();
}

}  // namespace Morvane::UI
