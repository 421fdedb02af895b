#pragma once

#include <string>

#include "engine/core/math/Vector.h"

namespace Morvane::Tetris::Logic {

/// The scene side of a Tetris dice, as its attack loop needs it; TetrisDiceView implements it.
class ITetrisDiceView {
  public:
    virtual ~ITetrisDiceView() = default;
    /// Whether a presented side carries `sideId`.
    virtual bool HasSide(int sideId) const = 0;
    /// The label of side `sideId`; nothing for a side that is not presented.
    virtual void SetSideText(int sideId, const std::string& text) = 0;
    /// Starts the jump that ends with side `sideId` on top (the model's curve, power and duration, then
    /// the label's turn); IsJumping reports true until all of it has ended.
    virtual void Jump(int sideId) = 0;
    virtual bool IsJumping() const = 0;
    /// Stops the tweens running on the dice's transform.
    virtual void StopTweens() = 0;
    /// World position of the dice.
    virtual engine::Vector3 Position() const = 0;
};

}  // namespace Morvane::Tetris::Logic
