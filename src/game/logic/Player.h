#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/math/Vector.h"

namespace Morvane {
class Weapon;
class IWeaponView;
}  // namespace Morvane

namespace Morvane::Configs {
class DiceConfig;
class GameConfig;
class PlayerConfig;
class WeaponConfig;
}  // namespace Morvane::Configs

namespace Morvane::Logic {

class DicesUpgrades;
class IPlayerView;
class Wall;

/// The machine that drives up to the front wall and carries the weapons. Base of each game type's
/// player; the level owns it and disposes it when the level ends.
class Player {
  public:
    Player(std::shared_ptr<Configs::PlayerConfig> config, std::shared_ptr<Configs::GameConfig> gameConfig,
           std::shared_ptr<DicesUpgrades> dicesUpgrades);
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Size of the player's weapon grid; (0, 0) for a player without one.
    virtual engine::Vector2Int GridSize() const { return {0, 0}; }
    virtual void Dispose() {}
    /// Advances towards the current wall until StopDistance in front of it (units along the depth axis).
    virtual void Update(float deltaTime);
    /// The next dice the player could still be given; null when none.
    virtual std::shared_ptr<Configs::DiceConfig> NeedNextDice();
    virtual void AddedNextDice() {}
    virtual void Start() {}

    /// The view binds itself here (engine::ScopedLink) and is unbound when it goes or is pooled;
    /// without a view the player does not move.
    engine::BackLink<IPlayerView>& ViewLink() { return _view; }
    void SetWall(std::shared_ptr<Wall> wall) { _currentWall = std::move(wall); }
    /// Creates a weapon on `config`, binds `view` to it and keeps it.
    std::shared_ptr<Weapon> AddedWeapon(IWeaponView& view, std::shared_ptr<Configs::WeaponConfig> config);
    /// Dice of every unlock entry whose LevelComplete is strictly below `level` (at least 1), in
    /// configuration order.
    void RefreshAvailableDicesForLevel(int level);

    const std::vector<std::shared_ptr<Configs::DiceConfig>>& AvailableDices() const { return _dicesOrder; }
    const std::vector<std::shared_ptr<Weapon>>& Weapons() const { return _weapons; }
    const std::shared_ptr<Wall>& CurrentWall() const { return _currentWall; }
    IPlayerView* View() const { return _view.Get(); }

    engine::Event<> OnStay;
    engine::Event<> OnMove;

  private:
    std::shared_ptr<Configs::PlayerConfig> _config;

  protected:
    std::shared_ptr<Wall> _currentWall;
    engine::BackLink<IPlayerView> _view;
    std::vector<std::shared_ptr<Weapon>> _weapons;
    std::shared_ptr<Configs::GameConfig> _gameConfig;
    std::vector<std::shared_ptr<Configs::DiceConfig>> _dicesOrder;
    std::shared_ptr<DicesUpgrades> _dicesUpgrades;
};

}  // namespace Morvane::Logic
