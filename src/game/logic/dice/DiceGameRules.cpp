/*
 * Connects the level's general game-type interface to the Dice player: it builds the player and
 * the deck, passes on the wall and deals hands. It keeps no state of its own; what changes lives
 * in the player and the deck handed in. The player's real type is tested at run time, and one that
 * is not a DicePlayer gets the plain wall and an empty hand.
 */
#include "game/logic/dice/DiceGameRules.h"

#include "game/configs/GameConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/logic/Wall.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Cards.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DicePlayer.h"

namespace Morvane::Logic {

std::unique_ptr<Player> DiceGameRules::CreatePlayer(std::shared_ptr<Configs::GameConfig> gameConfig,
                                                    std::shared_ptr<Configs::BaseLevelConfig> levelConfig,
                                                    std::shared_ptr<DicesUpgrades> dicesUpgrades,
                                                    engine::Component* host) const {
    // A failed cast gives null, which DicePlayer accepts and answers with its fallback grid.
    auto diceLevel = std::dynamic_pointer_cast<Configs::DiceLevelConfig>(std::move(levelConfig));
    return std::make_unique<DicePlayer>(std::move(gameConfig), std::move(diceLevel), std::move(dicesUpgrades),
                                        host);
}

std::unique_ptr<Cards> DiceGameRules::CreateCards(const Configs::GameConfig& gameConfig) const {
    return std::make_unique<Cards>(gameConfig.DicesUpgrades);
}

void DiceGameRules::SetCurrentWall(Player& player, std::shared_ptr<Wall> wall) const {
    // The DicePlayer call also reaches the dice in play; SetWall alone would leave them on their
    // old target.
    if (auto* dicePlayer = dynamic_cast<DicePlayer*>(&player))
        dicePlayer->SetCurrentWall(std::move(wall));
    else
        player.SetWall(std::move(wall));
}

std::vector<std::shared_ptr<Card>> DiceGameRules::GetCards(Player& player, Cards& cards,
                                                           const Configs::GameConfig& gameConfig,
                                                           int count) const {
    std::vector<std::shared_ptr<Card>> hand;
    auto* dicePlayer = dynamic_cast<DicePlayer*>(&player);
    if (!dicePlayer) return hand;
    auto nextDice = dicePlayer->NeedNextDice();
    // Must come before the draws: a NewDice kind still in the deck could otherwise produce a card
    // with a null dice.
    if (!nextDice) cards.RemoveUpgrade(Configs::CardType::NewDice);
    for (int i = 0; i < count; ++i) {
        auto config = cards.GetRandomUpgrade();
        // A failed draw is not repeated, so a hand may hold fewer than count cards.
        if (!config) continue;
        // Drawn for every card, NewDice included: each card of a hand takes one upgrade and one dice draw.
        auto dice = dicePlayer->GetRandomDice();
        if (config->Type == Configs::CardType::NewDice) {
            hand.push_back(std::make_shared<Card>(config, nextDice));
            continue;
        }
        // With no dice in play there is nothing to aim at, so only NewDice cards can enter the
        // hand.
        if (!dice) continue;
        auto weapon = gameConfig.GetWeapon(dice->Config()->WeaponType);
        hand.push_back(std::make_shared<Card>(config, dice, weapon));
    }
    return hand;
}

}  // namespace Morvane::Logic
