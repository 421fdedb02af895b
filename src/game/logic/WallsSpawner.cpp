/*
 * Feeds a level's walls into play through a bounded window. Init calls TryAddedWall until it
 * refuses, and a wall's death comes back through OnDeadWall, which removes that wall and refills
 * the window. _walls and _wallSubscriptions grow and shrink together, so one index serves both.
 */
#include "game/logic/WallsSpawner.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Haptics.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/ConstWallConfig.h"
#include "game/logic/Wall.h"

namespace Morvane::Logic {

WallsSpawner::WallsSpawner(std::shared_ptr<Configs::BaseLevelConfig> config)
    : _config(std::move(config)), _size(_config ? _config->Size : 0) {}

WallsSpawner::~WallsSpawner() {
    Dispose();
}

void WallsSpawner::Init() {
    while (TryAddedWall()) {
    }
}

bool WallsSpawner::TryAddedWall() {
    if (_size <= 0) return false;
    if (static_cast<int>(_walls.size()) >= _config->MaxVisibleCount) return false;

    std::shared_ptr<Wall> wall;
    // A layout for this index wins; otherwise the voxel types repeat in turn: with 3 types, wall 4
    // gets type 4 % 3 = 1.
    if (auto layout = _config->GetConstWall(_wallIndex)) {
        wall = std::make_shared<Wall>(_config->GridSize, std::move(layout));
    } else {
        const auto& types = _config->Voxels;
        assert(!types.empty() && "a level needs at least one voxel type");
        wall =
            std::make_shared<Wall>(_config->GridSize, types[static_cast<size_t>(_wallIndex) % types.size()]);
    }
    _walls.push_back(wall);
    _wallSubscriptions.push_back(
        wall->OnDead.Subscribe([this](const std::shared_ptr<Wall>& dead) { OnDeadWall(dead); }));
    // Raised once the wall is in _walls but before the counter moves, so the first wall is
    // announced as 0.
    OnWallSpawn.Raise(wall, _wallIndex);
    _wallIndex += 1;
    _size -= 1;
    return true;
}

void WallsSpawner::Dispose() {
    for (auto& sub : _wallSubscriptions) sub.Unsubscribe();
    _wallSubscriptions.clear();
    _walls.clear();
}

void WallsSpawner::OnDeadWall(const std::shared_ptr<Wall>& wall) {
    auto it = std::find(_walls.begin(), _walls.end(), wall);
    if (it == _walls.end()) return;
    auto index = it - _walls.begin();
    _wallSubscriptions[static_cast<size_t>(index)].Unsubscribe();
    _wallSubscriptions.erase(_wallSubscriptions.begin() + index);
    _walls.erase(it);
    engine::Haptics::Pulse(engine::Haptics::WALL_FALL);

    OnRefreshWalls.Raise();
    // The refill comes before the empty check; otherwise a window of one wall would report
    // completion after each fall.
    Init();
    if (_walls.empty()) OnComplete.Raise();
}

}  // namespace Morvane::Logic
