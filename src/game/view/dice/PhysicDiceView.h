#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/view/dice/DiceView.h"

namespace Morvane::View {

/// A dice thrown by the physics engine: a short hop aimed at its target cell, landing a little off its
/// centre with a random spin, so it tumbles onto a random face in view over the board. The move ends
/// once the dice is slow and on the ground, or after a timeout; a dice that ends off its cell, or
/// strays beyond a leash around it, is put onto the cell with a face up.
class PhysicDiceView : public DiceView {
  public:
    /// Puts the dice at rest on its first cell.
    void Init(std::shared_ptr<Logic::Dice> dice) override;
    void MoveTo(const std::shared_ptr<Logic::GridCell>& cell) override;

    // Set by the template.
    engine::Ref<engine::Rigidbody> _rigidbody;
    /// Seconds of a throw's flight to its cell; the hop peaks about g t^2 / 8 above the straight line.
    float _throwSeconds = 0.8f;
    /// Largest distance (units) of the aimed landing point from the cell's centre, along x and z.
    float _throwSpread = 0.2f;
    /// Spin of a throw: each component random in [-_throwSpin, _throwSpin], radians per second.
    float _throwSpin = 6;
    /// How much farther (units) than where it was thrown from a dice may get from its cell's rest point
    /// before it is put onto the cell.
    float _leash = 2;
    /// Below this speed (units per second) a grounded dice has settled.
    float _settleSpeed = 1;
    /// Length of the downward ray from the centre that finds the ground; above half the dice's diagonal.
    float _groundProbe = 0.9f;
    int _groundLayerMask = 0;
    /// Seconds after which an unsettled throw is put onto its cell.
    float _settleTimeout = 3;

  protected:
    void MoveEnd() override;
    void Update() override;

  private:
    bool IsGrounded() const;
    /// Where the dice rests on its target cell; its own position without a cell view.
    engine::Vector3 RestPoint() const;
    void SnapOntoCell();

    std::shared_ptr<Logic::GridCell> _target;
    float _moveSeconds = 0;
    float _farthest = 0;
};

}  // namespace Morvane::View
