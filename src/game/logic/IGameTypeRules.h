#pragma once

#include <memory>
#include <vector>

namespace engine {
class Component;
}
namespace Morvane::Configs {
class BaseLevelConfig;
class GameConfig;
}  // namespace Morvane::Configs

namespace Morvane::Logic {

class Card;
class Cards;
class DicesUpgrades;
class Player;
class Wall;

/// What differs between game types inside a level: the player it builds, its card deck, how the
/// front wall reaches the player, and how a hand of level-up cards is drawn. One stateless instance
/// per game type, registered with GameTypeFactory.
class IGameTypeRules {
  public:
    virtual ~IGameTypeRules() = default;

    /// The level's player; `levelConfig` is the level's record, which may be of another game type.
    virtual std::unique_ptr<Player> CreatePlayer(std::shared_ptr<Configs::GameConfig> gameConfig,
                                                 std::shared_ptr<Configs::BaseLevelConfig> levelConfig,
                                                 std::shared_ptr<DicesUpgrades> dicesUpgrades,
                                                 engine::Component* host) const = 0;
    virtual std::unique_ptr<Cards> CreateCards(const Configs::GameConfig& gameConfig) const = 0;
    /// Called every frame with the spawner's front wall (null between walls) for a player this
    /// factory made.
    virtual void SetCurrentWall(Player& player, std::shared_ptr<Wall> wall) const = 0;
    /// `count` cards for an experience level-up, each drawing its kind from `cards` and its target
    /// among the player's dice.
    virtual std::vector<std::shared_ptr<Card>> GetCards(Player& player, Cards& cards,
                                                        const Configs::GameConfig& gameConfig,
                                                        int count) const = 0;
};

}  // namespace Morvane::Logic
