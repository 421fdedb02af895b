/*
 * Adds, aims, arms and stops the dice that share one grid. The player keeps the current wall and
 * shot method and copies them to the dice, so a dice added in mid-level starts with the same ones
 * as the rest. Kinds still to be added wait in _dicesOrder: AddedNextDice reads its front, and
 * AddedDice takes out the kind it has added.
 */
#include "game/logic/dice/DicePlayer.h"

#include <algorithm>

#include "framework/extensions/ListExtensions.h"
#include "game/configs/GameConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/logic/Wall.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/logic/dice/Grid.h"

namespace Morvane::Logic {

namespace {

/// Seconds before a newly added dice rolls for the first time.
constexpr float FIRST_ROLL_DELAY = 1.0f;

std::shared_ptr<Configs::GridConfig> ChooseGrid(const Configs::GameConfig* gameConfig,
                                                const Configs::DiceLevelConfig* levelConfig) {
    if (levelConfig && levelConfig->PlayerGrid) return levelConfig->PlayerGrid;
    return gameConfig ? gameConfig->GetGrid(3, 3) : nullptr;
}

}  // namespace

DicePlayer::DicePlayer(std::shared_ptr<Configs::GameConfig> gameConfig,
                       std::shared_ptr<Configs::DiceLevelConfig> levelConfig,
                       std::shared_ptr<DicesUpgrades> dicesUpgrades, engine::Component* mb)
    : Player(gameConfig ? gameConfig->Player : nullptr, gameConfig, std::move(dicesUpgrades)), _mb(mb) {
    // gameConfig was copied, not moved, into the base class, so it can still be used here.
    _grid = std::make_shared<Logic::Grid>(gameConfig, ChooseGrid(gameConfig.get(), levelConfig.get()));
}

DicePlayer::~DicePlayer() {
    // Inside a destructor this call runs DicePlayer's own Dispose, while the dice and the grid
    // still exist.
    Dispose();
}

engine::Vector2Int DicePlayer::GridSize() const {
    return _grid ? _grid->Size() : engine::Vector2Int{0, 0};
}

void DicePlayer::SetCurrentWall(std::shared_ptr<Wall> wall) {
    // The dice get their copies first, because the next line moves wall away and they would
    // receive null after it.
    for (auto& dice : _dices) dice->SetCurrentWall(wall);
    SetWall(std::move(wall));
}

void DicePlayer::SetShootLogic(ShootMethod shootLogic) {
    _shootLogic = std::move(shootLogic);
    for (auto& dice : _dices) dice->SetShootMethod(_shootLogic);
}

void DicePlayer::AddedDice(WeaponType weaponType) {
    if (!_gameConfig || !_grid) return;
    auto config = _gameConfig->GetDice(weaponType);
    if (!config) return;
    auto dice = std::make_shared<Dice>(config, _grid, FIRST_ROLL_DELAY, _mb.Get());
    if (_dicesUpgrades) dice->SetUpgrades(_dicesUpgrades->GetUpgrade(weaponType));
    dice->SetCurrentWall(_currentWall);
    _dices.push_back(dice);
    for (auto& each : _dices) each->SetShootMethod(_shootLogic);
    // The kind is searched for, not popped from the front, since any kind may be added directly.
    // With A, B, C waiting, adding B leaves A, C, and A is still next. A kind not in the list
    // changes nothing.
    auto available = std::find_if(_dicesOrder.begin(), _dicesOrder.end(),
                                  [weaponType](const auto& d) { return d && d->WeaponType == weaponType; });
    if (available != _dicesOrder.end()) _dicesOrder.erase(available);
    // Raised last, so listeners find the dice in the list with its face numbers, wall and shot
    // method set.
    OnAddedDice.Raise(dice);
}

void DicePlayer::RemoveDice(WeaponType weaponType) {
    auto it = std::find_if(_dices.begin(), _dices.end(),
                           [weaponType](const auto& d) { return d->Config()->WeaponType == weaponType; });
    if (it == _dices.end()) return;
    // This copy keeps the dice alive after the erase, which may drop the last other owner, until
    // Destroy has finished.
    auto dice = *it;
    _dices.erase(it);
    dice->Destroy();
}

void DicePlayer::AddedNextDice() {
    if (_dicesOrder.empty() || !_dicesOrder.front()) return;
    AddedDice(_dicesOrder.front()->WeaponType);
}

std::shared_ptr<Dice> DicePlayer::GetRandomDice() const {
    return tamsel::ListExtensions::GetRandom(_dices);
}

void DicePlayer::Start() {
    if (_grid) _grid->Start();
}

void DicePlayer::Dispose() {
    // The loops are stopped before the grid they hop on is disposed. Cells are not given back one
    // by one as in RemoveDice, because the whole grid goes.
    for (auto& dice : _dices) dice->Dispose();
    _dices.clear();
    if (_grid) _grid->Dispose();
}

}  // namespace Morvane::Logic
