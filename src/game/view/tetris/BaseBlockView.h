#pragma once

#include <vector>

#include "framework/pooling/PoolableObject.h"
#include "game/logic/tetris/IFieldBlock.h"
#include "game/view/tetris/BlockVariant.h"

namespace Morvane {

/// A scene object lying on field cells: a bought block or a locked cover. Carries one child per shape
/// and shows the one of its model.
class BaseBlockView : public PoolingSystem::PoolableObject, public Tetris::Logic::IFieldBlock {
  public:
    /// Removes the object from play: back to its pool, or destroyed when it came from none.
    virtual void Destroy() = 0;

    const std::vector<BlockVariant>& Variants() const { return variants; }

    // Set by the template.
    std::vector<BlockVariant> variants;
    /// Distance between neighbouring cells of a shape in the block's own units.
    float cellPitch = 1;

  protected:
    void Awake() override { _transform = GetTransform(); }
    /// Shows exactly the children of `model`; `variant` receives the last of them, or null.
    void InitVariant(const Tetris::Models::BlockModel* model, BlockVariant*& variant);
    /// Back to the pool that handed the object out; destroyed when no pool owns it.
    void ReturnOrDestroy();
    /// Sizes the root's press collider to cover `model`'s cells around its central cell.
    void FitCollider(const Tetris::Models::BlockModel* model);

    engine::Transform* _transform = nullptr;
};

}  // namespace Morvane
