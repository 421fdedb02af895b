#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/scene/Component.h"
#include "engine/render/Material.h"
#include "framework/pooling/PoolController.h"
#include "game/view/tetris/SpawnPoint.h"

namespace Morvane::Tetris::Models {
class TetrisConfig;
}
namespace Morvane::Tetris::Logic {
class BlockController;
}

namespace Morvane::Tetris::View {

class BlockView;

/// Puts bought and merged blocks on the spawn points beside the field and answers the blocks'
/// class-wide spawn point hooks while it lives.
class BlockSpawner : public engine::Component {
  public:
    /// A block was bought (merges and the debug key do not count).
    static inline engine::Event<> OnSpawn;

    /// Buys one block of the first shape on the first free spawn point and raises OnSpawn. False, with
    /// nothing raised, when no point is free or no block could be made; the caller takes the coins
    /// only on true.
    bool OnButtonClicked();
    /// A block of shape `modelIndex` parked on `point`; null (nothing changed) for a missing or taken
    /// point, an unknown shape or an empty pool.
    BlockView* SpawnBlock(SpawnPoint* point, int modelIndex);
    /// The first point without a block; null when all are taken.
    SpawnPoint* GetFreePoint();
    /// Dropping `block` on the point of `plane` that holds another block of its shape: both go and one
    /// block of the next shape takes that point. The new block is made first, so a refused or failed
    /// merge changes nothing.
    bool MergeBlocks(Logic::BlockController* block, engine::Transform* plane);
    SpawnPoint* GetSpawnPointByPlane(const engine::Transform* plane);
    /// Highlights the hovered point when `block` would merge there; a null plane resets every point.
    void OnHoverSpawnPoint(const engine::Transform* plane, Logic::BlockController* block);

    const std::vector<SpawnPoint>& SpawnPoints() const { return _spawnPoints; }

    // Set by the template; the points are not added to after the spawner wakes.
    std::shared_ptr<PoolingSystem::PoolController> blocksPool;
    std::shared_ptr<const Models::TetrisConfig> config;
    std::vector<SpawnPoint> _spawnPoints;
    std::shared_ptr<engine::Material> _spawnPointMaterial;
    std::shared_ptr<engine::Material> _selectedSpawnPointMaterial;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    BlockView* MakeBlock(int modelIndex);
};

}  // namespace Morvane::Tetris::View
