#pragma once

#include <vector>

#include "game/logic/tetris/ITile.h"

namespace Morvane::Tetris::Models {
class BlockModel;
}

namespace Morvane::Tetris::Logic {

class IFieldBlock;

/// The field's one rule: a shape fits when every cell it covers exists and is free. Projects shapes
/// onto cells, tests them, marks and clears the cells they take. Cells are not owned.
class FieldController {
  public:
    /// `field[x][y]` for columns 0 … colCount - 1 and rows 0 … rowCount - 1.
    FieldController(std::vector<std::vector<ITile*>> field, int colCount, int rowCount);

    int ColCount() const { return _colCount; }
    int RowCount() const { return _rowCount; }
    /// The cell at column x, row y; null outside the field.
    ITile* operator()(int x, int y) const;

    /// The cells `model` covers with its central cell on `centralTile`, central cell first, then the
    /// checkpoints in order; empty when `centralTile` or `model` is null or any cell falls outside.
    std::vector<ITile*> GetTiles(ITile* centralTile, const Models::BlockModel* model) const;
    /// Whether the shape fits there; when it does, its cells are tinted. Callers repaint first.
    bool DrawSelection(ITile* centralTile, const Models::BlockModel* model);
    /// value true: marks the shape's cells as `block`'s when the shape fits. value false: clears those
    /// of its cells that `block` occupies (a cell held by another block or cover keeps it). No repaint.
    void ToggleBox(IFieldBlock* block, const Models::BlockModel* model, ITile* centralTile, bool value);
    /// Repaints every cell as free or occupied.
    void ShowAvailableTiles();

  private:
    static bool ValidateProjection(const std::vector<ITile*>& tiles);

    std::vector<std::vector<ITile*>> _field;
    int _colCount;
    int _rowCount;
};

}  // namespace Morvane::Tetris::Logic
