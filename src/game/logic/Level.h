#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/configs/GameType.h"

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
class IGameTypeRules;
class Player;
class WallsSpawner;
class Xp;

/// One level of a game run: its walls, its player, its experience counter and its card deck.
class Level {
  public:
    /// A number below 1 plays level 1. The player and the deck come from the type's rules
    /// (GameTypeFactory); for a type without rules the level logs an error and has no player
    /// (IsValid() is false).
    Level(int number, std::shared_ptr<Configs::GameConfig> gameConfig, GameType gameType,
          std::shared_ptr<DicesUpgrades> dicesUpgrades, engine::Component* host);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    bool IsValid() const { return _player != nullptr; }
    int Number() const { return _number; }
    WallsSpawner* WallSpawner() const { return _wallsSpawner.get(); }
    Logic::Player* Player() const { return _player.get(); }
    Logic::Xp* Xp() const { return _xp.get(); }
    int RewardCoins() const { return 0; }

    void Start();
    void Update(float deltaTime);
    /// Drops the spawner and the player and disconnects the experience counter, so nothing of a
    /// finished level keeps listening. Safe to call more than once.
    void Dispose();
    /// `count` cards for an experience level-up; no NewDice card when the player has no dice left to get.
    std::vector<std::shared_ptr<Card>> GetCards(int count);

    engine::Event<> OnStart;
    engine::Event<> OnComplete;

  private:
    void OnRefreshWalls();

    int _number = 1;
    std::shared_ptr<Configs::GameConfig> _gameConfig;
    std::unique_ptr<WallsSpawner> _wallsSpawner;
    std::shared_ptr<const IGameTypeRules> _rules;
    std::unique_ptr<Logic::Player> _player;
    std::unique_ptr<Logic::Xp> _xp;
    std::unique_ptr<Cards> _cards;
    engine::Subscription _refreshSubscription;
    engine::Subscription _completeSubscription;
};

}  // namespace Morvane::Logic
