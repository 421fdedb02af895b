/*
 * Holds the configuration and the dice upgrades that the levels of a run share, and replaces
 * levels one at a time. Update reaches the level only after StartLevel, until StopLevel or
 * EndLevel.
 */
#include "game/logic/MorvaneGame.h"

#include "framework/services/ResourcesService.h"
#include "game/configs/GameConfig.h"
#include "game/logic/Level.h"
#include "game/logic/dice/DicesUpgrades.h"

namespace Morvane::Logic {

// The upgrades are built from the _gameConfig member because the parameter has already been moved
// from; _gameConfig must therefore stay declared before _dicesUpgrades.
MorvaneGame::MorvaneGame(std::shared_ptr<Configs::GameConfig> gameConfig, GameType gameType,
                         engine::Component* host)
    : _gameConfig(std::move(gameConfig)),
      _gameType(gameType),
      _mb(host),
      _dicesUpgrades(std::make_shared<Logic::DicesUpgrades>(
          _gameConfig->Dices, Logic::DicesUpgrades::LastRow(_gameConfig->Weapons))) {}

MorvaneGame::~MorvaneGame() {
    // The level shares the upgrades, so it goes before they are disposed.
    ClearLevel();
    Dispose();
}

void MorvaneGame::InitLevel(int number) {
    // The old level is fully disposed before the new one is built, so the two never exist
    // together.
    ClearLevel();
    _level = std::make_unique<Logic::Level>(number, _gameConfig, _gameType, _dicesUpgrades, _mb);
}

void MorvaneGame::StartLevel(tamsel::ResourcesService* resourcesService) {
    if (resourcesService) resourcesService->SetResource(tamsel::ResourcesService::CoinInLevelKey, 0, true);
    if (_level) _level->Start();
    _isStart = true;
}

void MorvaneGame::StopLevel() {
    _isStart = false;
    ClearLevel();
}

void MorvaneGame::ClearLevel() {
    if (!_level) return;
    // Forgotten before it is disposed, so nothing run by Dispose reaches it through the game.
    auto level = std::move(_level);
    level->Dispose();
}

void MorvaneGame::Update(float deltaTime) {
    if (_isStart && _level) _level->Update(deltaTime);
}

bool MorvaneGame::IsUnlockDice(WeaponType weaponType, int levelNumber) const {
    return _gameConfig->IsUnlockDice(weaponType, levelNumber);
}

std::shared_ptr<Configs::DiceConfig> MorvaneGame::GetUnlockDice(int levelNumber) const {
    return _gameConfig->GetUnlockDice(levelNumber);
}

void MorvaneGame::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_dicesUpgrades) _dicesUpgrades->Dispose();
}

}  // namespace Morvane::Logic
