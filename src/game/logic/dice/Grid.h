#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "game/logic/dice/GridCell.h"

namespace Morvane::Configs {
class GameConfig;
class GridConfig;
}  // namespace Morvane::Configs

namespace Morvane::Logic {

/// The Dice player's grid of weapon cells and the list of cells a dice may hop to: unlocked cells no
/// dice stands on, each at most once.
class Grid {
  public:
    /// One cell per configured entry, in order; locked cells join the free list once bought.
    Grid(const std::shared_ptr<Configs::GameConfig>& gameConfig,
         std::shared_ptr<Configs::GridConfig> gridConfig);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    /// Columns x, rows y; (0, 0) without configuration.
    engine::Vector2Int Size() const;
    const std::vector<std::shared_ptr<GridCell>>& Cells() const { return _cells; }
    const std::vector<std::shared_ptr<GridCell>>& FreeCells() const { return _freeCells; }
    const std::shared_ptr<Configs::GridConfig>& Config() const { return _config; }

    /// A uniformly random free cell; null when none is free.
    std::shared_ptr<GridCell> GetRandomFreeCell() const;
    /// Takes the cell out of the free list, or puts it back unless it is there already or locked.
    void RefreshFreeCell(const std::shared_ptr<GridCell>& cell, bool isFree);
    void Start();
    /// Stops listening to the cells still locked.
    void Dispose();

    /// Raised when the level starts.
    engine::Event<> OnStart;

  private:
    void OnUnlockCell(GridCell& cell);

    std::shared_ptr<Configs::GridConfig> _config;
    std::vector<std::shared_ptr<GridCell>> _cells;
    std::vector<std::shared_ptr<GridCell>> _freeCells;
    std::unordered_map<GridCell*, engine::Subscription> _unlockSubscriptions;
};

}  // namespace Morvane::Logic
