#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Prefab.h"
#include "game/view/dice/GridCellView.h"

namespace Morvane::Logic {
class Grid;
}

namespace Morvane::View {

/// The cells of the player's grid on its platform, laid out row by row and centred on the cells
/// parent's origin.
class GridView : public engine::Component {
  public:
    /// Makes one cell view per cell (replacing those of an earlier grid).
    void Init(std::shared_ptr<Logic::Grid> grid);
    engine::Transform* CellsParent() const { return _cellsParent.Get(); }
    const std::vector<engine::Ref<GridCellView>>& Cells() const { return _cells; }
    const std::shared_ptr<Logic::Grid>& GetGrid() const { return _grid; }

    // Set by the template.
    /// Spacing of the cells along x and along z.
    engine::Vector2 _cellSize{1, 1};
    engine::Ref<engine::Transform> _cellsParent;
    engine::Prefab<GridCellView> _cellPrefab;

  protected:
    void OnDestroy() override { Clear(); }

  private:
    void Clear();
    void OnStart();

    std::shared_ptr<Logic::Grid> _grid;
    std::vector<engine::Ref<GridCellView>> _cells;
    engine::ScopedSubscription _startSubscription;
};

}  // namespace Morvane::View
