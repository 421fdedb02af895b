#pragma once

#include "game/logic/IGameTypeRules.h"

namespace Morvane::Logic {

/// The Dice game inside a level: a DicePlayer on the level's grid, the deck of GameConfig's card
/// kinds, and hands aimed at the player's dice.
class DiceGameRules : public IGameTypeRules {
  public:
    /// A level record that is not a DiceLevelConfig plays on the game's 3 x 3 grid.
    std::unique_ptr<Player> CreatePlayer(std::shared_ptr<Configs::GameConfig> gameConfig,
                                         std::shared_ptr<Configs::BaseLevelConfig> levelConfig,
                                         std::shared_ptr<DicesUpgrades> dicesUpgrades,
                                         engine::Component* host) const override;
    std::unique_ptr<Cards> CreateCards(const Configs::GameConfig& gameConfig) const override;
    void SetCurrentWall(Player& player, std::shared_ptr<Wall> wall) const override;
    /// Drops the NewDice kind from the deck for good once no dice is left to add; every card of a
    /// hand draws one kind and one target dice, and all NewDice cards carry the same next dice.
    std::vector<std::shared_ptr<Card>> GetCards(Player& player, Cards& cards,
                                                const Configs::GameConfig& gameConfig,
                                                int count) const override;
};

}  // namespace Morvane::Logic
