#pragma once

#include "engine/core/Hook.h"

namespace Morvane::Tetris::Models {
class BlockModel;
}

namespace Morvane::Tetris::Logic {

class IBlockController;
class ITile;

/// Anything lying on cells: a bought block or a locked cover (the scene's BaseBlockView).
class IFieldBlock {
  public:
    virtual ~IFieldBlock() = default;
    /// The controller of a bought block; null for a locked cover, which no dice counts.
    virtual IBlockController* Controller() = 0;
};

/// A bought block as the dice and the player's rules see it; the scene's BlockController implements it.
class IBlockController {
  public:
    virtual ~IBlockController() = default;
    /// The cell under the shape's central cell from the last snap; null when none.
    virtual ITile* CentralTile() const = 0;
    /// The shape shown; null before the block is set up.
    virtual const Models::BlockModel* Model() const = 0;
    /// The pulse when a dice counts the block.
    virtual void OnShoot() = 0;

    /// Asked when a block is placed: does some dice reach it? The Tetris player answers while it
    /// lives; without it the answer is false (the block shows its gray look).
    static inline engine::Hook<bool(IBlockController*)> OnPlaced;
};

}  // namespace Morvane::Tetris::Logic
