#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/scene/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Morvane::Tetris::Logic {
class BlockController;
}

namespace Morvane::Tetris::View {

class BlockView;

/// A place beside the field where a bought or merged block waits.
struct SpawnPoint {
    /// The anchor a waiting block is parented to.
    engine::Ref<engine::Transform> Transform;
    /// The plate under the anchor: its transform names the point to pointer rays, its material shows
    /// the merge highlight.
    engine::Ref<engine::MeshRenderer> backPlane;
    /// The block waiting here; null when free. Not owned.
    Logic::BlockController* Block = nullptr;

    /// Holds `block` and parks it here.
    void SetBlock(BlockView* block);
    /// Frees the point when it holds `block`, so a late removal never frees a newer block's point.
    void RemoveBlock(const Logic::BlockController* block);
    bool IsFree() const { return Block == nullptr; }
    bool ComparePoint(const engine::Transform* plane) const;
    void SetMaterial(std::shared_ptr<engine::Material> material);
};

}  // namespace Morvane::Tetris::View
