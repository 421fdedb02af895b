#pragma once

#include <memory>

#include "game/configs/WeaponType.h"

namespace Morvane::Tetris::Models {
class TetrisConfig;
class TetrisDiceModel;
}  // namespace Morvane::Tetris::Models

namespace Morvane::Tetris::Logic {

class TetrisDiceController;

/// What the Tetris player needs of its presentation besides its position (Logic::IPlayerView):
/// creating dice objects at the field's anchors, and the shared Tetris configuration.
class ITetrisPlayerView {
  public:
    virtual ~ITetrisPlayerView() = default;
    /// Creates a dice of `model` at the next free anchor and returns its controller; null when no
    /// anchor is left or the model has no weapon view.
    virtual std::shared_ptr<TetrisDiceController> AddDice(std::shared_ptr<Models::TetrisDiceModel> model) = 0;
    virtual const Models::TetrisConfig* Config() const = 0;
    /// Whether a weapon view exists for dice of that weapon; a dice is offered only when it does.
    virtual bool HasWeaponView(::Morvane::WeaponType /*weaponType*/) const { return true; }
};

}  // namespace Morvane::Tetris::Logic
