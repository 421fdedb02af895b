/*
 * Turns a spawner's walls into wall views under this transform. Setup must come first, because it
 * makes the pool the wall views draw their voxels from. Init then shows the walls already there
 * and subscribes for later ones, both by way of OnWallSpawn.
 */
#include "game/view/WallsSpawnerView.h"

#include "engine/core/scene/GameObject.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/view/CameraShake.h"

namespace Morvane::View {

void WallsSpawnerView::Setup(engine::Prefab<WallView> wallPrefab, engine::Prefab<VoxelView> voxelPrefab,
                             int voxelPoolSize, DebrisContainer* partsPool) {
    _wallPrefab = std::move(wallPrefab);
    _partsPool = partsPool;
    // Wall views keep a raw pointer to this pool, so replacing it while walls stand would leave
    // them dangling.
    _voxelsPool = std::make_unique<PoolingSystem::Pool<VoxelView>>(std::move(voxelPrefab), voxelPoolSize);
    _voxelsPool->Init(GetTransform());
}

void WallsSpawnerView::Init(Logic::WallsSpawner* wallsSpawner) {
    Clear();
    _wallsSpawner = wallsSpawner;
    if (!_wallsSpawner) return;
    _spawnSubscription = _wallsSpawner->OnWallSpawn.Subscribe(
        this, [this](const std::shared_ptr<Logic::Wall>& wall, int index) { OnWallSpawn(wall, index); });
    _fallSubscription = _wallsSpawner->OnRefreshWalls.Subscribe(this, [] { CameraShake::WallFall(); });
    const auto walls = _wallsSpawner->Walls();
    for (size_t i = 0; i < walls.size(); ++i) OnWallSpawn(walls[i], static_cast<int>(i));
    float scale = _wallsSpawner->Config() ? _wallsSpawner->Config()->VoxelScale : 1.0f;
    // Set on the parent, the scale reaches walls added before and after this line: with VoxelScale
    // 2, the wall at index 3 stands 6 units deep.
    GetTransform()->SetLocalScale(engine::Vector3::one() * scale);
}

void WallsSpawnerView::Clear() {
    _spawnSubscription = {};
    _fallSubscription = {};
    _wallsSpawner = nullptr;
}

void WallsSpawnerView::OnWallSpawn(const std::shared_ptr<Logic::Wall>& wall, int index) {
    if (!_wallPrefab) return;
    WallView* view = engine::Instantiate(_wallPrefab, GetTransform());
    if (!view) return;
    // Both pools go in before Init, which fills the wall's cells at once and shows none without a
    // voxel pool.
    view->_voxelsPool = _voxelsPool.get();
    view->_partsPool = _partsPool;
    view->GetTransform()->SetLocalPosition({0, 0, static_cast<float>(index)});
    view->GetTransform()->SetLocalRotation(engine::Quaternion::identity());
    view->GetTransform()->SetLocalScale(engine::Vector3::one());
    view->Init(wall);
}

}  // namespace Morvane::View
