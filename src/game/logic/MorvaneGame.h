#pragma once

#include <memory>

#include "game/configs/GameType.h"
#include "game/configs/WeaponType.h"

namespace engine {
class Component;
}
namespace tamsel {
class ResourcesService;
}
namespace Morvane::Configs {
class DiceConfig;
class GameConfig;
}  // namespace Morvane::Configs

namespace Morvane::Logic {

class DicesUpgrades;
class Level;

/// One game run of the chosen type: the persisted dice upgrades and one level at a time.
class MorvaneGame {
  public:
    /// `host` runs the levels' time-spread routines and must outlive the game.
    MorvaneGame(std::shared_ptr<Configs::GameConfig> gameConfig, GameType gameType, engine::Component* host);
    ~MorvaneGame();
    MorvaneGame(const MorvaneGame&) = delete;
    MorvaneGame& operator=(const MorvaneGame&) = delete;

    Logic::Level* Level() const { return _level.get(); }
    const std::shared_ptr<Logic::DicesUpgrades>& DicesUpgrades() const { return _dicesUpgrades; }
    const std::shared_ptr<Configs::GameConfig>& Config() const { return _gameConfig; }
    GameType Type() const { return _gameType; }
    bool IsStart() const { return _isStart; }

    /// Replaces the current level; a number below 1 plays level 1.
    void InitLevel(int number);
    /// Zeroes "coinInLevel" (saved), starts the level and lets Update reach it.
    void StartLevel(tamsel::ResourcesService* resourcesService);
    void StopLevel();
    /// Stops the per-frame update of a finished level without dropping it.
    void EndLevel() { _isStart = false; }
    void ClearLevel();
    void Update(float deltaTime);
    bool IsUnlockDice(WeaponType weaponType, int levelNumber) const;
    std::shared_ptr<Configs::DiceConfig> GetUnlockDice(int levelNumber) const;
    void Dispose();

  private:
    std::shared_ptr<Configs::GameConfig> _gameConfig;
    GameType _gameType;
    engine::Component* _mb;
    std::shared_ptr<Logic::DicesUpgrades> _dicesUpgrades;
    std::unique_ptr<Logic::Level> _level;
    bool _isStart = false;
    bool _disposed = false;
};

}  // namespace Morvane::Logic
