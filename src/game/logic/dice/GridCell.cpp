/*
 * Joins one configured cell with its own weapon and an optional view. Shots are handed to the
 * weapon, the highlight and position to the view, and a purchase ends in OnUnlock, through which
 * the grid learns that the cell is open. Nothing here tracks whether a dice stands on the cell.
 */
#include "game/logic/dice/GridCell.h"

#include "framework/services/ResourcesService.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/grid/GridCellParamsConfig.h"
#include "game/logic/Wall.h"
#include "game/logic/dice/IGridCellView.h"

namespace Morvane::Logic {

GridCell::GridCell(const Configs::GridCellConfig& config,
                   std::shared_ptr<const Configs::GridCellParamsConfig> prms,
                   std::shared_ptr<Configs::WeaponConfig> weaponConfig)
    : _config(config), _params(std::move(prms)), _isLocked(config.IsLocked) {
    // The icon is read first because the next line moves the configuration into the weapon. The
    // weapon is created even from a null configuration, so other methods use it without a null
    // check and test only its Config.
    if (weaponConfig) _icon = weaponConfig->Icon;
    _weapon = std::make_shared<Morvane::Weapon>(std::move(weaponConfig));
}

Morvane::WeaponType GridCell::WeaponType() const {
    return _weapon->Config() ? _weapon->Config()->Type : Morvane::WeaponType::Unknown;
}

std::shared_ptr<Configs::MaterialConfig> GridCell::Material() const {
    return _params ? _params->Material : nullptr;
}

engine::Vector3 GridCell::Position() const {
    return _view ? _view->CenterPosition() : engine::Vector3::zero();
}

void GridCell::SetSelected(bool selected) {
    if (_view) _view->SetSelected(selected);
}

void GridCell::Click() {
    OnClick.Raise();
}

engine::Routine<> GridCell::Shoot(int diceNumber, engine::Vector3 position, std::shared_ptr<Wall> currentWall,
                                  ShootMethod shootMethod) {
    return ShootRoutine(_weapon, diceNumber, position, std::move(currentWall), std::move(shootMethod));
}

// Static, with the weapon passed as a shared pointer by value: the running routine keeps the
// weapon alive itself and never touches the cell, which may go before the shot ends.
engine::Routine<> GridCell::ShootRoutine(std::shared_ptr<Morvane::Weapon> weapon, int diceNumber,
                                         engine::Vector3 position, std::shared_ptr<Wall> currentWall,
                                         ShootMethod shootMethod) {
    weapon->SetDiceNumber(diceNumber);
    co_await weapon->Shoot(position, std::move(currentWall), std::move(shootMethod));
}

void GridCell::BuyUnlock(tamsel::ResourcesService& resourcesService) {
    if (!_isLocked) return;
    // Coins equal to the price are enough: a price of 50 is refused at 49 coins and paid at 50.
    if (Price() > static_cast<float>(resourcesService.GetCoinsInLevel())) return;
    resourcesService.ChangeResource(tamsel::ResourcesService::CoinInLevelKey, -static_cast<double>(Price()));
    // Cleared before the event, since a listener such as the grid refuses to list a cell that
    // still reports itself locked.
    _isLocked = false;
    OnUnlock.Raise(*this);
}

}  // namespace Morvane::Logic
