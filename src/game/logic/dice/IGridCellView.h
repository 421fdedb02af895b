#pragma once

#include "engine/core/math/Vector.h"

namespace Morvane::Logic {

/// The scene side of one grid cell, as the cell logic needs it.
class IGridCellView {
  public:
    virtual ~IGridCellView() = default;
    /// Switches the cell's highlight (a dice stands on it).
    virtual void SetSelected(bool selected) = 0;
    /// Where a dice stands on the cell.
    virtual engine::Vector3 CenterPosition() const = 0;
};

}  // namespace Morvane::Logic
