/*
 * Puts blocks on the spawn points and answers the block controllers' hooks, through which a
 * dragged block highlights a point, merges with its block or parks on it. A drop finds its point
 * by the plane that was hit, a new block takes the first free one in order. Bought and merged
 * blocks both come from MakeBlock, which gives a pooled view its model; SetBlock on the point then
 * puts it in place.
 */
#include "game/view/tetris/BlockSpawner.h"

#include "engine/core/input/Input.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/view/tetris/BlockController.h"
#include "game/view/tetris/BlockView.h"

namespace Morvane::Tetris::View {

using Logic::BlockController;

void BlockSpawner::Awake() {
    BlockController::OnMerge.Bind(
        this, [this](BlockController* block, engine::Transform* plane) { return MergeBlocks(block, plane); });
    BlockController::OnHoverSpawnPoint.Bind(
        this, [this](engine::Transform* plane, BlockController* block) { OnHoverSpawnPoint(plane, block); });
    BlockController::OnReleasedOnSpawnPoint.Bind(
        this, [this](engine::Transform* plane) { return GetSpawnPointByPlane(plane); });
    BlockController::OnNeedFreeSpawnPoint.Bind(this, [this] { return GetFreePoint(); });
}

// The hooks are static and outlive this object, while their lambdas capture it, so they must be
// unbound here.
void BlockSpawner::OnDestroy() {
    BlockController::OnMerge.Unbind(this);
    BlockController::OnHoverSpawnPoint.Unbind(this);
    BlockController::OnReleasedOnSpawnPoint.Unbind(this);
    BlockController::OnNeedFreeSpawnPoint.Unbind(this);
}

void BlockSpawner::Update() {
#ifndef NDEBUG
    // A development shortcut: a free block, neither paid nor counted.
    if (engine::Input::GetKeyDown(engine::KeyCode::B))
        if (SpawnPoint* point = GetFreePoint()) SpawnBlock(point, 0);
#endif
}

bool BlockSpawner::OnButtonClicked() {
    SpawnPoint* point = GetFreePoint();
    if (!point || !SpawnBlock(point, 0)) return false;
    OnSpawn.Raise();
    return true;
}

BlockView* BlockSpawner::MakeBlock(int modelIndex) {
    if (!config || !blocksPool || modelIndex < 0 ||
        modelIndex >= static_cast<int>(config->BlockModels.size()))
        return nullptr;
    const auto& model = config->BlockModels[size_t(modelIndex)];
    if (!model) return nullptr;
    // The index and model are checked before the pool is asked, so a bad index never takes out an
    // object that nobody would return.
    BlockView* view = blocksPool->GetFromPool<BlockView>();
    if (!view) return nullptr;
    view->Init(model);
    return view;
}

BlockView* BlockSpawner::SpawnBlock(SpawnPoint* point, int modelIndex) {
    if (!point || !point->IsFree()) return nullptr;
    BlockView* view = MakeBlock(modelIndex);
    if (view) point->SetBlock(view);
    return view;
}

SpawnPoint* BlockSpawner::GetFreePoint() {
    for (auto& point : _spawnPoints)
        if (point.IsFree()) return &point;
    return nullptr;
}

SpawnPoint* BlockSpawner::GetSpawnPointByPlane(const engine::Transform* plane) {
    for (auto& point : _spawnPoints)
        if (point.ComparePoint(plane)) return &point;
    return nullptr;
}

bool BlockSpawner::MergeBlocks(BlockController* block, engine::Transform* plane) {
    SpawnPoint* point = GetSpawnPointByPlane(plane);
    if (!point || !block || !config) return false;
    BlockController* target = point->Block;
    // Models are compared by address, so both blocks must share the same model object. A block
    // dropped on its own point finds itself as the target and does not merge.
    if (!target || target == block || !block->Model() || target->Model() != block->Model()) return false;
    const int index = config->GetNextModelIndex(block->Model());
    if (index < 0) return false;
    // Made before the two blocks are removed, so a failure here leaves both in play.
    BlockView* merged = MakeBlock(index);
    if (!merged) return false;
    block->RemoveBlock();
    // Also frees the point, which must be empty before the merged block is set on it.
    target->RemoveBlock();
    point->SetBlock(merged);
    return true;
}

void BlockSpawner::OnHoverSpawnPoint(const engine::Transform* plane, BlockController* block) {
    // Every point is painted on each call, so the highlight of the point hovered before goes out
    // without being remembered.
    for (auto& point : _spawnPoints) {
        const bool selected = plane && block && point.ComparePoint(plane) && block->SpawnPoint() != &point &&
                              point.Block && point.Block->Model() == block->Model();
        point.SetMaterial(selected ? _selectedSpawnPointMaterial : _spawnPointMaterial);
    }
}

}  // namespace Morvane::Tetris::View
