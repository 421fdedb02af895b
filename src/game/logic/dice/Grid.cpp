/*
 * Builds one shared cell per configured entry and tracks which of them are free. Unlocked cells
 * enter the free list at once, while a locked cell gets a subscription that leads through
 * OnUnlockCell to RefreshFreeCell when it is bought. The subscriptions capture this grid and the
 * cells are shared, so Dispose has to drop them before the grid goes; the destructor calls it.
 */
#include "game/logic/dice/Grid.h"

#include <algorithm>

#include "framework/extensions/ListExtensions.h"
#include "game/configs/GameConfig.h"
#include "game/configs/grid/GridConfig.h"

namespace Morvane::Logic {

Grid::Grid(const std::shared_ptr<Configs::GameConfig>& gameConfig,
           std::shared_ptr<Configs::GridConfig> gridConfig)
    : _config(std::move(gridConfig)) {
    if (!_config) return;
    for (const auto& entry : _config->Cells) {
        const Configs::GridCellParamsConfig* found = _config->GetParam(entry.WeaponType);
        // The look parameters live inside the grid configuration; the cell keeps that alive.
        std::shared_ptr<const Configs::GridCellParamsConfig> params =
            found ? std::shared_ptr<const Configs::GridCellParamsConfig>(_config, found) : nullptr;
        // A missing game configuration still yields a cell, whose weapon then has no configuration
        // and reports the kind Unknown.
        auto weaponConfig = gameConfig ? gameConfig->GetWeapon(entry.WeaponType) : nullptr;
        auto cell = std::make_shared<GridCell>(entry, std::move(params), std::move(weaponConfig));
        _cells.push_back(cell);
        if (cell->IsLocked())
            _unlockSubscriptions[cell.get()] =
                cell->OnUnlock.Subscribe([this](GridCell& c) { OnUnlockCell(c); });
        else
            _freeCells.push_back(cell);
    }
}

Grid::~Grid() {
    Dispose();
}

engine::Vector2Int Grid::Size() const {
    return _config ? _config->GridSize : engine::Vector2Int{0, 0};
}

std::shared_ptr<GridCell> Grid::GetRandomFreeCell() const {
    return tamsel::ListExtensions::GetRandom(_freeCells);
}

// Calling it twice with the same value changes nothing: a second entry for one cell would double
// its chance in GetRandomFreeCell. A returned cell goes to the end, so the list does not keep grid
// order.
void Grid::RefreshFreeCell(const std::shared_ptr<GridCell>& cell, bool isFree) {
    if (!cell) return;
    auto it = std::find(_freeCells.begin(), _freeCells.end(), cell);
    if (!isFree) {
        if (it != _freeCells.end()) _freeCells.erase(it);
    } else if (it == _freeCells.end() && !cell->IsLocked()) {
        _freeCells.push_back(cell);
    }
}

void Grid::Start() {
    OnStart.Raise();
}

void Grid::Dispose() {
    for (auto& [cell, subscription] : _unlockSubscriptions) subscription.Unsubscribe();
    _unlockSubscriptions.clear();
}

void Grid::OnUnlockCell(GridCell& cell) {
    if (auto it = _unlockSubscriptions.find(&cell); it != _unlockSubscriptions.end()) {
        it->second.Unsubscribe();
        _unlockSubscriptions.erase(it);
    }
    // The event passes a plain reference but the free list holds shared pointers, so the owning
    // pointer is looked up. RefreshFreeCell accepts the cell because BuyUnlock clears the lock
    // before raising.
    for (const auto& own : _cells)
        if (own.get() == &cell) RefreshFreeCell(own, true);
}

}  // namespace Morvane::Logic
