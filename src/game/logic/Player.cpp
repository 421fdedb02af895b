/*
 * Moves the player's view toward the front wall and keeps its weapons and the dice it can still be
 * given. The level sets the wall and refreshes the dice list. Update does nothing, and raises no
 * event, unless the wall, both views and the player's config are present.
 */
#include "game/logic/Player.h"

#include <algorithm>

#include "game/configs/GameConfig.h"
#include "game/configs/PlayerConfig.h"
#include "game/logic/IPlayerView.h"
#include "game/logic/IWallView.h"
#include "game/logic/IWeaponView.h"
#include "game/logic/Wall.h"
#include "game/logic/Weapon.h"

namespace Morvane::Logic {

Player::Player(std::shared_ptr<Configs::PlayerConfig> config, std::shared_ptr<Configs::GameConfig> gameConfig,
               std::shared_ptr<DicesUpgrades> dicesUpgrades)
    : _config(std::move(config)),
      _gameConfig(std::move(gameConfig)),
      _dicesUpgrades(std::move(dicesUpgrades)) {}

Player::~Player() = default;

void Player::Update(float deltaTime) {
    if (!_currentWall || !_currentWall->View() || !_view || !_config) return;
    engine::Vector3 target = _currentWall->View()->GetPosition();
    engine::Vector3 position = _view->GetPosition();
    // Only the z gap decides when to stop. With StopDistance 5 and the wall at z 20, a player at
    // 14 moves, since 6 > 5, while one at 15 stays.
    if (target.z - position.z > _config->StopDistance) {
        _view->SetPosition(engine::Vector3::MoveTowards(position, target, _config->MoveSpeed * deltaTime));
        OnMove.Raise();
    } else {
        OnStay.Raise();
    }
}

std::shared_ptr<Configs::DiceConfig> Player::NeedNextDice() {
    return _dicesOrder.empty() ? nullptr : _dicesOrder.front();
}

std::shared_ptr<Weapon> Player::AddedWeapon(IWeaponView& view,
                                            std::shared_ptr<Configs::WeaponConfig> config) {
    auto weapon = std::make_shared<Weapon>(std::move(config));
    view.Init(weapon);
    _weapons.push_back(weapon);
    return weapon;
}

void Player::RefreshAvailableDicesForLevel(int level) {
    _dicesOrder.clear();
    if (!_gameConfig) return;
    level = std::max(level, 1);
    // An entry with LevelComplete 2 is first offered at level 3, since 2 < 2 fails.
    for (const auto& unlock : _gameConfig->Dices)
        if (unlock.LevelComplete < level) _dicesOrder.push_back(unlock.Dice);
}

}  // namespace Morvane::Logic
