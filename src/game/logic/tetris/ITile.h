#pragma once

#include "engine/core/math/Vector.h"

namespace Morvane::Tetris::Logic {

class IFieldBlock;

/// One cell of the field as the rules see it; the scene's TileView implements it.
class ITile {
  public:
    virtual ~ITile() = default;
    /// Grid coordinates: x the column, y the row.
    virtual engine::Vector2 Position() const = 0;
    /// The block or locked cover on the cell; null when free. Not owned.
    virtual IFieldBlock* Block() const = 0;
    virtual void SetBlock(IFieldBlock* block) = 0;
    bool IsFree() const { return Block() == nullptr; }
    /// Tints the cell as the target of a fitting shape; nothing on an occupied cell.
    virtual void SelectTile() = 0;
    /// Paints the cell free or occupied.
    virtual void ShowAvailability() = 0;
};

}  // namespace Morvane::Tetris::Logic
