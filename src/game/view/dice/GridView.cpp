/*
 * Builds a view for each cell of a grid and passes the grid's start event on to them. Init first
 * destroys the views of an earlier grid, then places the new ones under the cells parent and
 * shifts that parent to centre them.
 */
#include "game/view/dice/GridView.h"

#include "engine/core/scene/GameObject.h"
#include "game/logic/dice/Grid.h"

namespace Morvane::View {

void GridView::Init(std::shared_ptr<Logic::Grid> grid) {
    Clear();
    for (auto& cell : _cells)
        if (cell) engine::Object::Destroy(cell->GetGameObject());
    _cells.clear();
    _grid = std::move(grid);
    engine::Transform* parent = _cellsParent.Get();
    if (!_grid || !parent) return;
    _startSubscription = _grid->OnStart.Subscribe(this, [this] { OnStart(); });
    const engine::Vector2Int size = _grid->Size();
    const auto& cells = _grid->Cells();
    for (size_t i = 0; i < cells.size() && size.x > 0; ++i) {
        GridCellView* view = engine::Instantiate(_cellPrefab, parent);
        if (!view) continue;
        // Cells are stored row by row: with 4 columns, index 6 is column 2, row 1.
        const int column = static_cast<int>(i) % size.x, row = static_cast<int>(i) / size.x;
        view->Init(cells[i], {column, row}, size);
        view->GetTransform()->SetLocalPosition(
            {_cellSize.x * static_cast<float>(column), 0, _cellSize.y * static_cast<float>(row)});
        _cells.emplace_back(view);
    }
    // The first cell sits at the parent's origin, so 4 columns spaced 1 apart need x = -1.5.
    const engine::Vector3 at = parent->LocalPosition();
    parent->SetLocalPosition({_cellSize.x * static_cast<float>(1 - size.x) / 2, at.y,
                              _cellSize.y * static_cast<float>(1 - size.y) / 2});
}

void GridView::OnStart() {
    for (auto& cell : _cells)
        if (cell) cell->StartLevel();
}

void GridView::Clear() {
    _startSubscription.Reset();
    _grid = nullptr;
}

}  // namespace Morvane::View
