/*
 * Projects a shape onto the field and acts on the cells it covers. GetTiles does the projection
 * for both DrawSelection and ToggleBox, and an empty result stands for "does not fit", so a shape
 * is marked or tinted whole or not at all.
 */
#include "game/logic/tetris/FieldController.h"

#include <algorithm>

#include "game/configs/tetris/BlockModel.h"

namespace Morvane::Tetris::Logic {

FieldController::FieldController(std::vector<std::vector<ITile*>> field, int colCount, int rowCount)
    : _field(std::move(field)), _colCount(std::max(0, colCount)), _rowCount(std::max(0, rowCount)) {}

ITile* FieldController::operator()(int x, int y) const {
    if (x < 0 || y < 0 || x >= _colCount || y >= _rowCount) return nullptr;
    // The columns may be shorter than the stated counts, so the real sizes are tested too before
    // indexing.
    if (static_cast<size_t>(x) >= _field.size() || static_cast<size_t>(y) >= _field[size_t(x)].size())
        return nullptr;
    return _field[size_t(x)][size_t(y)];
}

// Checkpoints are offsets from the central cell. With the centre at (2, 3), a checkpoint (-1, 0)
// gives cell (1, 3); with the centre at (0, 3) it gives x = -1 and the whole result is empty.
std::vector<ITile*> FieldController::GetTiles(ITile* centralTile, const Models::BlockModel* model) const {
    if (!centralTile || !model) return {};
    std::vector<ITile*> tiles{centralTile};
    engine::Vector2 centre = centralTile->Position();
    for (const auto& checkpoint : model->Checkpoints) {
        float a = checkpoint.x + centre.x;
        float b = checkpoint.y + centre.y;
        // Tested as floats before the cast, which cuts toward zero and would turn -0.5 into column
        // 0. The negated form also refuses NaN.
        if (!(a >= 0 && a < float(_colCount) && b >= 0 && b < float(_rowCount))) return {};
        ITile* tile = (*this)(static_cast<int>(a), static_cast<int>(b));
        if (!tile) return {};
        tiles.push_back(tile);
    }
    return tiles;
}

// The empty test is needed because all_of is true for an empty list, which would let a shape off
// the field pass.
bool FieldController::ValidateProjection(const std::vector<ITile*>& tiles) {
    return !tiles.empty() && std::all_of(tiles.begin(), tiles.end(), [](ITile* t) { return t->IsFree(); });
}

bool FieldController::DrawSelection(ITile* centralTile, const Models::BlockModel* model) {
    auto tiles = GetTiles(centralTile, model);
    if (!ValidateProjection(tiles)) return false;
    for (ITile* tile : tiles) tile->SelectTile();
    return true;
}

void FieldController::ToggleBox(IFieldBlock* block, const Models::BlockModel* model, ITile* centralTile,
                                bool value) {
    auto tiles = GetTiles(centralTile, model);
    if (value) {
        // All cells are tested before the first is marked. A cell the block itself still holds
        // counts as occupied, so a block must be cleared from its old cells before it is set on
        // overlapping ones.
        if (!ValidateProjection(tiles)) return;
        for (ITile* tile : tiles) tile->SetBlock(block);
        return;
    }
    // Needs the model and central cell used for marking; with others the projection differs and
    // old cells stay marked.
    for (ITile* tile : tiles)
        if (tile->Block() == block) tile->SetBlock(nullptr);
}

void FieldController::ShowAvailableTiles() {
    for (int x = 0; x < _colCount; ++x)
        for (int y = 0; y < _rowCount; ++y)
            if (ITile* tile = (*this)(x, y)) tile->ShowAvailability();
}

}  // namespace Morvane::Tetris::Logic
