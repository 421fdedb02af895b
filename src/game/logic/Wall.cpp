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
    : _gridSize(gridSize), _voxels(CellCount(gridSize)), _voxelSubscriptions(_voxels.size()) {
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
    : _gridSize(gridSize), _voxels(CellCount(gridSize)), _voxelSubscriptions(_voxels.size()) {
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
    _voxelSubscriptions[static_cast<size_t>(index)] = _voxels[static_cast<size_t>(index)]->OnDead.Subscribe(
        [this, index](const std::shared_ptr<Voxel>& voxel, WeaponType) { OnDeadVoxel(index, voxel); });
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

void Wall::Dispose() {
    for (auto& sub : _voxelSubscriptions) sub.Unsubscribe();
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
    float delay = 0;
    for (int row = y; row < _gridSize.y; ++row) {
        auto voxel = GetVoxel(x, row);
        if (!voxel) continue;
        delay += COLLAPSE_STEP;
        voxel->DestroyWithDelay(delay);
    }
}

}  // namespace Morvane::Logic
