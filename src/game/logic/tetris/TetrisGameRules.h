#pragma once

#include "game/logic/IGameTypeRules.h"

namespace Morvane::Tetris::Logic {

/// The Tetris game inside a level: a TetrisPlayerController on the level's block prices, the deck of
/// GameConfig's card kinds, and hands aimed at the player's Tetris dice.
class TetrisGameRules : public Morvane::Logic::IGameTypeRules {
  public:
    /// A level record that is not a TetrisLevelModel gives a player without block prices.
    std::unique_ptr<Morvane::Logic::Player> CreatePlayer(
        std::shared_ptr<Configs::GameConfig> gameConfig,
        std::shared_ptr<Configs::BaseLevelConfig> levelConfig,
        std::shared_ptr<Morvane::Logic::DicesUpgrades> dicesUpgrades, engine::Component* host) const override;
    std::unique_ptr<Morvane::Logic::Cards> CreateCards(const Configs::GameConfig& gameConfig) const override;
    void SetCurrentWall(Morvane::Logic::Player& player,
                        std::shared_ptr<Morvane::Logic::Wall> wall) const override;
    /// Drops the NewDice kind from the deck for good once no dice is left to add; every card of a
    /// hand draws one kind and one target dice, and all NewDice cards carry the same next dice.
    std::vector<std::shared_ptr<Morvane::Logic::Card>> GetCards(Morvane::Logic::Player& player,
                                                                Morvane::Logic::Cards& cards,
                                                                const Configs::GameConfig& gameConfig,
                                                                int count) const override;
};

}  // namespace Morvane::Tetris::Logic
