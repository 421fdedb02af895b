#pragma once

#include <memory>

#include "engine/core/math/Vector.h"

namespace Morvane::Logic {

class DiceEdge;
class GridCell;

/// The scene side of a dice, as the dice's loop needs it.
class IDiceView {
  public:
    virtual ~IDiceView() = default;
    /// Starts the move onto `cell`; IsMoved reports true until it ends.
    virtual void MoveTo(const std::shared_ptr<GridCell>& cell) = 0;
    virtual bool IsMoved() const = 0;
    /// The face on top; null when the probe finds none.
    virtual std::shared_ptr<DiceEdge> GetCurrentEdge() = 0;
    /// Plays the doubled-roll effect.
    virtual void ShowMultiplier() = 0;
    /// Marks `edge`, the face whose number the dice fires with now.
    virtual void ShowFired(const std::shared_ptr<DiceEdge>& edge) = 0;
    /// World position of the view's scene object.
    virtual engine::Vector3 Position() const = 0;
    /// Removes the view's scene object; the view lets go of its dice and unbinds its link.
    virtual void DestroyView() = 0;
};

}  // namespace Morvane::Logic
