#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/view/dice/DiceView.h"

namespace Morvane::View {

/// A dice thrown by the physics engine. The throw is random; the move ends once the dice is slow and
/// on the ground, or after a timeout that puts it onto its cell with a face up.
class PhysicDiceView : public DiceView {
  public:
    /// Puts the dice at rest on its first cell.
    void Init(std::shared_ptr<Logic::Dice> dice) override;
    void MoveTo(const std::shared_ptr<Logic::GridCell>& cell) override;

    // Set by the template.
    engine::Ref<engine::Rigidbody> _rigidbody;
    /// Velocity of a throw: (a x, b y, c z) with a, c in [-1, 1] and b in [1, 2]; spin (d, e, f z)
    /// with d, e, f in [-1, 1]. Units per second and radians per second.
    engine::Vector3 _throwVelocity{10, 15, 10};
    float _throwSpin = 15;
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
    void SnapOntoCell();

    std::shared_ptr<Logic::GridCell> _target;
    float _moveSeconds = 0;
};

}  // namespace Morvane::View
