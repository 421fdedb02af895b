#include "game/logic/Wall.h"

#include <algorithm>
#include <cassert>

#include "framework/services/ResourcesService.h"
#include "game/configs/ConstWallConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/logic/IVoxelView.h"
#include "game/logic/Voxel.h"

namespace Morvane::Logic {

namespace {
size_t CellCount(engine::Vector2Int gridSize) {
    return static_cast<size_t>(std::max(gridSize.x, 0)) * static_cast<size_t>(std::max(gridSize.y, 0));
}
}  // namespace

Wall::Wall(engine::Vector2Int gridSize, std::shared_ptr<Configs::ConstWallConfig> constWallConfig)
    : _gridSize(gridSize),
      _voxels(CellCount(gridSize)),
      _voxelSubscriptions(_voxels.size()),
      _columns(static_cast<size_t>(std::max(gridSize.x, 0)), Column{{}, gridSize.y}) {
    const auto& types = constWallConfig->Voxels;
    assert(!types.empty() && "a hand-made wall needs at least one voxel type");
    for (int x = 0; x < _gridSize.x; ++x)
        for (int y = 0; y < _gridSize.y; ++y) {
            int index = Index(x, y);
            _voxels[static_cast<size_t>(index)] =
                std::make_shared<Voxel>(types[static_cast<size_t>(index) % types.size()]);
            Subscribe(index);
        }
}

Wall::Wall(engine::Vector2Int gridSize, std::shared_ptr<Configs::VoxelConfig> voxelConfig)
    : _gridSize(gridSize),
      _voxels(CellCount(gridSize)),
      _voxelSubscriptions(_voxels.size()),
      _columns(static_cast<size_t>(std::max(gridSize.x, 0)), Column{{}, gridSize.y}) {
    for (int x = 0; x < _gridSize.x; ++x)
        for (int y = 0; y < _gridSize.y; ++y) {
            int index = Index(x, y);
            _voxels[static_cast<size_t>(index)] = std::make_shared<Voxel>(voxelConfig);
            Subscribe(index);
        }
}

Wall::~Wall() {
    Dispose();
}

void Wall::Subscribe(int index) {
    // A voxel's view may keep it (and its pending collapse) alive past the wall; Dispose, run by the
    // destructor at the latest, cuts the link.
    auto& voxel = *_voxels[static_cast<size_t>(index)];
    _voxelSubscriptions[static_cast<size_t>(index)] = voxel.OnDead.Subscribe(
        [this, index](const std::shared_ptr<Voxel>& dead, WeaponType) { OnDeadVoxel(index, dead); });
    voxel._wall = this;
    voxel._cell = index;
    ++_living;
}

std::shared_ptr<Voxel> Wall::GetVoxel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _gridSize.x || y >= _gridSize.y) return nullptr;
    return _voxels[static_cast<size_t>(Index(x, y))];
}

bool Wall::IsAllVoxelsDestroy() const {
    return _living == 0;
}

void Wall::SetResourcesServive(tamsel::ResourcesService* resourcesService) {
    _resourcesService = resourcesService;
}

std::vector<std::shared_ptr<Voxel>> Wall::CountingVoxels() const {
    std::vector<std::shared_ptr<Voxel>> counting;
    for (int x = 0; x < _gridSize.x; ++x) {
        if (auto bottom = GetVoxel(x, 0); bottom && bottom->IsCountingDown()) counting.push_back(bottom);
        for (const Run& run : _columns[static_cast<size_t>(x)].runs)
            counting.push_back(GetVoxel(x, run.counting));
    }
    return counting;
}

float Wall::WaitingDelay(int index) const {
    int x = index / _gridSize.y;
    int y = index % _gridSize.y;
    const auto& runs = _columns[static_cast<size_t>(x)].runs;
    auto run = std::find_if(runs.rbegin(), runs.rend(), [y](const Run& r) { return r.base < y; });
    if (run == runs.rend()) return 0;
    // The sum the collapse of the column adds up, step by step from the death.
    float delay = 0;
    for (int row = run->base; row <= y; ++row)
        if (GetVoxel(x, row)) delay += COLLAPSE_STEP;
    return delay;
}

void Wall::Dispose() {
    for (auto& sub : _voxelSubscriptions) sub.Unsubscribe();
    // Without the wall nothing gives the waiting voxels a new delay: each counts its own down.
    for (size_t i = 0; i < _voxels.size(); ++i) {
        auto& voxel = _voxels[i];
        if (!voxel || voxel->_wall != this) continue;
        if (voxel->NeedDestroy() && !voxel->IsCountingDown())
            voxel->DestroyWithDelay(WaitingDelay(static_cast<int>(i)));
        voxel->_wall = nullptr;
    }
}

int Wall::LivingFrom(int x, int row) const {
    while (row < _gridSize.y && !_voxels[static_cast<size_t>(Index(x, row))]) ++row;
    return row;
}

void Wall::OnDeadVoxel(int index, const std::shared_ptr<Voxel>& voxel) {
    // Each cell's listener knows its cell, so a death costs the same in a wall of any size.
    auto& cell = _voxels[static_cast<size_t>(index)];
    if (cell != voxel) return;
    int x = index / _gridSize.y;
    int y = index % _gridSize.y;
    cell.reset();
    --_living;
    _voxelSubscriptions[static_cast<size_t>(index)].Unsubscribe();

    CollectReward(*voxel);
    DestroyTopVoxels(x, y);
    if (y == 1)
        if (auto bottom = GetVoxel(x, 0)) bottom->DestroyWithDelay(COLLAPSE_STEP);
    if (IsAllVoxelsDestroy()) {
        auto self = shared_from_this();  // a listener may drop the last other owner
        OnDead.Raise(self);
    }
}

void Wall::CollectReward(const Voxel& voxel) {
    if (!_resourcesService || !voxel.Config()) return;
    engine::Transform* from = voxel.View() ? voxel.View()->GetTransform() : nullptr;
    for (const auto& reward : voxel.Config()->RewardResources)
        _resourcesService->ChangeResource(reward.Id, reward.Value, from);
}

void Wall::DestroyTopVoxels(int x, int y) {
    // Every voxel above the death is pending from now on, with a delay one step longer than the
    // voxel below it has; only the lowest one counts (WaitingDelay answers for the others).
    auto& column = _columns[static_cast<size_t>(x)];
    if (y < column.lowestDead) {
        for (int row = y + 1; row < column.lowestDead; ++row)
            if (auto& voxel = _voxels[static_cast<size_t>(Index(x, row))]) voxel->_needDestroy = true;
        column.lowestDead = y;
    }
    int first = LivingFrom(x, y + 1);
    // The runs above the death start over as one; a run the dead voxel led has nothing left below.
    while (!column.runs.empty() && (column.runs.back().base >= y || column.runs.back().counting == y)) {
        int counting = column.runs.back().counting;
        column.runs.pop_back();
        if (counting != first && counting != y)
            _voxels[static_cast<size_t>(Index(x, counting))]->StopCountingDown();
    }
    if (first >= _gridSize.y) return;
    column.runs.push_back({y, first});
    _voxels[static_cast<size_t>(Index(x, first))]->DestroyWithDelay(COLLAPSE_STEP);
}

}  // namespace Morvane::Logic
