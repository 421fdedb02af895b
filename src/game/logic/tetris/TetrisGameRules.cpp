/*
 * Supplies a level with its Tetris player and deck, passes walls on and deals hands of cards. The
 * methods keep no state of their own: what changes lives in the player and the deck handed in.
 * Both arrive as base types, so the methods that need Tetris behaviour cast the player first and
 * have a fallback when the cast fails.
 */
#include "game/logic/tetris/TetrisGameRules.h"

#include "game/configs/GameConfig.h"
#include "game/configs/tetris/TetrisDiceModel.h"
#include "game/configs/tetris/TetrisLevelModel.h"
#include "game/logic/Wall.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Cards.h"
#include "game/logic/tetris/TetrisDiceController.h"
#include "game/logic/tetris/TetrisPlayerController.h"

namespace Morvane::Tetris::Logic {

std::unique_ptr<Morvane::Logic::Player> TetrisGameRules::CreatePlayer(
    std::shared_ptr<Configs::GameConfig> gameConfig, std::shared_ptr<Configs::BaseLevelConfig> levelConfig,
    std::shared_ptr<Morvane::Logic::DicesUpgrades> dicesUpgrades, engine::Component*) const {
    auto levelModel = std::dynamic_pointer_cast<Configs::TetrisLevelModel>(std::move(levelConfig));
    return std::make_unique<TetrisPlayerController>(std::move(gameConfig), std::move(levelModel),
                                                    std::move(dicesUpgrades));
}

std::unique_ptr<Morvane::Logic::Cards> TetrisGameRules::CreateCards(
    const Configs::GameConfig& gameConfig) const {
    return std::make_unique<Morvane::Logic::Cards>(gameConfig.DicesUpgrades);
}

// The Tetris player's SetCurrentWall also reaches its dice, which wait for a wall before they
// attack. Any other player gets the plain SetWall.
void TetrisGameRules::SetCurrentWall(Morvane::Logic::Player& player,
                                     std::shared_ptr<Morvane::Logic::Wall> wall) const {
    if (auto* tetrisPlayer = dynamic_cast<TetrisPlayerController*>(&player))
        tetrisPlayer->SetCurrentWall(std::move(wall));
    else
        player.SetWall(std::move(wall));
}

// A hand can hold fewer than `count` cards: a draw that yields no upgrade is skipped, and so is a
// dice card when the player has no dice. A player of another kind gets an empty hand.
std::vector<std::shared_ptr<Morvane::Logic::Card>> TetrisGameRules::GetCards(
    Morvane::Logic::Player& player, Morvane::Logic::Cards& cards, const Configs::GameConfig& gameConfig,
    int count) const {
    std::vector<std::shared_ptr<Morvane::Logic::Card>> hand;
    auto* tetrisPlayer = dynamic_cast<TetrisPlayerController*>(&player);
    if (!tetrisPlayer) return hand;
    // Asked once, before the deck is drawn from, so the NewDice kind is gone before it could be
    // dealt without a dice to offer.
    auto nextDice = tetrisPlayer->NeedNextDice();
    if (!nextDice) cards.RemoveUpgrade(Configs::CardType::NewDice);
    for (int i = 0; i < count; ++i) {
        auto config = cards.GetRandomUpgrade();
        if (!config) continue;
        // Drawn for every card, NewDice included: each card of a hand takes one upgrade and one dice draw.
        auto dice = tetrisPlayer->GetRandomDice();
        if (config->Type == Configs::CardType::NewDice) {
            hand.push_back(std::make_shared<Morvane::Logic::Card>(config, nextDice));
            continue;
        }
        if (!dice) continue;
        auto weapon = gameConfig.GetWeapon(dice->Model()->WeaponType);
        hand.push_back(std::make_shared<Morvane::Logic::Card>(config, dice, weapon));
    }
    return hand;
}

}  // namespace Morvane::Tetris::Logic
