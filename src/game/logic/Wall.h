#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/configs/WeaponType.h"

namespace tamsel {
class ResourcesService;
}

namespace Morvane::Configs {
class ConstWallConfig;
class VoxelConfig;
}  // namespace Morvane::Configs

namespace Morvane::Logic {

class IWallView;
class Voxel;

/// A grid of voxels, column x (left to right) by row y (bottom to top). A dying voxel leaves its cell
/// empty, pays its rewards and makes the voxels above it collapse one after another: the first one
/// counts down COLLAPSE_STEP, and each death starts the next. A death costs the same in a wall of
/// any height; the voxels waiting above are only worked out when asked for.
/// Create with std::make_shared (its death reports the wall itself).
class Wall : public std::enable_shared_from_this<Wall> {
  public:
    /// Seconds between the collapses of successive voxels above a dead one.
    static constexpr float COLLAPSE_STEP = 0.2f;

    /// Cell (x, y) gets the layout's voxel type at x × gridSize.y + y, modulo the layout's length.
    Wall(engine::Vector2Int gridSize, std::shared_ptr<Configs::ConstWallConfig> constWallConfig);
    /// Every cell gets `voxelConfig`.
    Wall(engine::Vector2Int gridSize, std::shared_ptr<Configs::VoxelConfig> voxelConfig);
    ~Wall();
    Wall(const Wall&) = delete;
    Wall& operator=(const Wall&) = delete;

    engine::Vector2Int GridSize() const { return _gridSize; }
    /// Living voxels column by column (index x × GridSize().y + y); empty cells are null.
    const std::vector<std::shared_ptr<Voxel>>& Voxels() const { return _voxels; }
    /// Null for an empty cell or a cell outside the grid.
    std::shared_ptr<Voxel> GetVoxel(int x, int y) const;
    IWallView* View() const { return _view.Get(); }
    bool IsAllVoxelsDestroy() const;
    /// The voxels whose collapse counts down now, cell by cell: updating these each frame is enough.
    std::vector<std::shared_ptr<Voxel>> CountingVoxels() const;
    /// The delay of a pending voxel waiting behind a lower one in its column: COLLAPSE_STEP for
    /// each voxel from the death below it up to it.
    float WaitingDelay(int index) const;

    /// The view binds itself here (engine::ScopedLink) and is unbound when it goes or is pooled;
    /// a wall without a view keeps its rules, and the player waits in front of it.
    engine::BackLink<IWallView>& ViewLink() { return _view; }
    /// Where rewards go; without a service they are not paid.
    void SetResourcesServive(tamsel::ResourcesService* resourcesService);
    void Update(float) {}
    /// Stops listening to the voxels still standing.
    void Dispose();

    engine::Event<const std::shared_ptr<Wall>&> OnDead;

  private:
    void Subscribe(int index);
    void OnDeadVoxel(int index, const std::shared_ptr<Voxel>& voxel);
    void CollectReward(const Voxel& voxel);
    void DestroyTopVoxels(int x, int y);
    int Index(int x, int y) const { return x * _gridSize.y + y; }
    /// The lowest row from `row` up with a voxel in column x; GridSize().y when there is none.
    int LivingFrom(int x, int row) const;

    /// Voxels above the death at `base` that started counting down together; `counting` is the
    /// lowest of them, the only one whose count runs.
    struct Run {
        int base;
        int counting;
    };
    /// Per column: the runs still pending, lowest first, and the lowest row that died.
    struct Column {
        std::vector<Run> runs;
        int lowestDead;
    };

    engine::Vector2Int _gridSize;
    std::vector<std::shared_ptr<Voxel>> _voxels;
    std::vector<engine::Subscription> _voxelSubscriptions;
    std::vector<Column> _columns;
    size_t _living = 0;  // cells not yet empty: the wall dies when the last one goes
    engine::BackLink<IWallView> _view;
    engine::Ref<tamsel::ResourcesService> _resourcesService;
};

}  // namespace Morvane::Logic
