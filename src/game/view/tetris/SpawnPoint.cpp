/*
 * Links a waiting place with its block's controller: SetBlock writes both sides, RemoveBlock only
 * this one.
 */
#include "game/view/tetris/SpawnPoint.h"

#include "game/view/tetris/BlockView.h"

namespace Morvane::Tetris::View {

void SpawnPoint::SetBlock(BlockView* block) {
    // Without a controller there is nothing to hold, and the present occupant stays.
    if (!block || !block->Controller()) return;
    Block = block->Controller();
    Block->SetSpawnPoint(this);
}

void SpawnPoint::RemoveBlock(const Logic::BlockController* block) {
    if (Block == block) Block = nullptr;
}

bool SpawnPoint::ComparePoint(const engine::Transform* plane) const {
    auto* back = backPlane.Get();
    // A null plane matches no point, even one without a plate.
    return plane && back && back->GetTransform() == plane;
}

void SpawnPoint::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (auto* back = backPlane.Get(); back && material) back->SetSharedMaterial(std::move(material));
}

}  // namespace Morvane::Tetris::View
