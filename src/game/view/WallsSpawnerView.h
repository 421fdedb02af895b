#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Prefab.h"
#include "framework/pooling/Pool.h"
#include "game/view/DebrisContainer.h"
#include "game/view/VoxelView.h"
#include "game/view/WallView.h"

namespace Morvane::Logic {
class Wall;
class WallsSpawner;
}  // namespace Morvane::Logic

namespace Morvane::View {

/// The level's walls in the scene: one wall view per spawned wall, one unit (times VoxelScale)
/// apart in depth by wall index, the first nearest the player. Owns the scene's voxel view pool.
class WallsSpawnerView : public engine::Component {
  public:
    /// Prepares the voxel view pool; call once before Init.
    void Setup(engine::Prefab<WallView> wallPrefab, engine::Prefab<VoxelView> voxelPrefab, int voxelPoolSize,
               DebrisContainer* partsPool);
    /// Shows the walls `wallsSpawner` holds now and every wall it spawns later. The spawner must
    /// outlive the binding or be let go with Clear first (its owner, the level, drops it on dispose).
    void Init(Logic::WallsSpawner* wallsSpawner);
    /// Stops listening to the spawner; shown walls stay.
    void Clear();
    PoolingSystem::Pool<VoxelView>* VoxelsPool() { return _voxelsPool.get(); }
    DebrisContainer* PartsPool() const { return _partsPool.Get(); }

  protected:
    void OnDestroy() override { Clear(); }

  private:
    void OnWallSpawn(const std::shared_ptr<Logic::Wall>& wall, int index);

    engine::Prefab<WallView> _wallPrefab;
    std::unique_ptr<PoolingSystem::Pool<VoxelView>> _voxelsPool;
    engine::Ref<DebrisContainer> _partsPool;
    Logic::WallsSpawner* _wallsSpawner = nullptr;
    engine::ScopedSubscription _spawnSubscription;
    /// A fallen wall shakes the camera.
    engine::ScopedSubscription _fallSubscription;
};

}  // namespace Morvane::View
