#include "game/view/dice/PhysicDiceView.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/GridCell.h"
#include "game/view/dice/GridCellView.h"

namespace Morvane::View {

namespace {

constexpr float REST_HEIGHT = 0.5f;
// Farther than this from its cell's centre (units, across the board) a resting dice stands elsewhere.
constexpr float CELL_HALF_WIDTH = 0.5f;

}  // namespace

void PhysicDiceView::Init(std::shared_ptr<Logic::Dice> dice) {
    DiceView::Init(std::move(dice));
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    if (_dice) _target = _dice->Cell();
    SnapOntoCell();
}

void PhysicDiceView::MoveTo(const std::shared_ptr<Logic::GridCell>& cell) {
    DiceView::MoveTo(cell);
    _target = cell;
    _moveSeconds = 0;
    auto* body = _rigidbody.Get();
    if (!body) {
        MoveEnd();
        return;
    }
    body->SetIsKinematic(false);
    using engine::Random;
    // The flight that lands on the aimed point in _throwSeconds under gravity. The body rides with the
    // machine (its parent moves it), so the aim holds while the machine drives.
    const engine::Vector3 aim = RestPoint() + engine::Vector3{Random::Range(-1.0f, 1.0f) * _throwSpread, 0,
                                                              Random::Range(-1.0f, 1.0f) * _throwSpread};
    const float seconds = std::max(_throwSeconds, 0.05f);
    _farthest = (GetTransform()->Position() - RestPoint()).magnitude() + _leash;
    body->SetVelocity((aim - GetTransform()->Position()) / seconds -
                      engine::Physics::Gravity * (seconds / 2));
    body->SetAngularVelocity({Random::Range(-1.0f, 1.0f) * _throwSpin,
                              Random::Range(-1.0f, 1.0f) * _throwSpin,
                              Random::Range(-1.0f, 1.0f) * _throwSpin});
}

void PhysicDiceView::Update() {
    if (!_isMoved) return;
    _moveSeconds += engine::Time::DeltaTime();
    auto* body = _rigidbody.Get();
    if ((GetTransform()->Position() - RestPoint()).magnitude() > _farthest) {
        SnapOntoCell();
        MoveEnd();
    } else if (body && body->Speed() < _settleSpeed && IsGrounded()) {
        MoveEnd();
    } else if (_moveSeconds >= _settleTimeout) {
        SnapOntoCell();
        MoveEnd();
    }
}

bool PhysicDiceView::IsGrounded() const {
    return engine::Physics::Raycast(GetTransform()->Position(), engine::Vector3::down(), _groundProbe,
                                    _groundLayerMask);
}

engine::Vector3 PhysicDiceView::RestPoint() const {
    if (_target)
        if (auto* cellView = dynamic_cast<GridCellView*>(_target->View()))
            return cellView->WorldCenterPosition() + engine::Vector3::up() * REST_HEIGHT;
    return GetTransform()->Position();
}

void PhysicDiceView::SnapOntoCell() {
    engine::Transform* transform = GetTransform();
    transform->SetPosition(RestPoint());
    // Turn the face nearest the top straight up, keeping the heading.
    const int top = DiceView::FallbackEdgeIndex();
    if (top >= 0 && _edges[static_cast<size_t>(top)]) {
        engine::Vector3 out =
            _edges[static_cast<size_t>(top)]->GetTransform()->Position() - transform->Position();
        if (out.sqrMagnitude() > 1e-8f)
            transform->SetRotation(engine::Quaternion::FromToRotation(out, engine::Vector3::up()) *
                                   transform->Rotation());
    }
    if (auto* body = _rigidbody.Get()) {
        body->SetPosition(transform->Position());
        body->SetRotation(transform->Rotation());
        body->SetVelocity(engine::Vector3::zero());
        body->SetAngularVelocity(engine::Vector3::zero());
    }
}

void PhysicDiceView::MoveEnd() {
    // The rules have the dice on its target cell: one that came to rest off it goes there.
    engine::Vector3 off = GetTransform()->Position() - RestPoint();
    off.y = 0;
    if (off.magnitude() > CELL_HALF_WIDTH) SnapOntoCell();
    DiceView::MoveEnd();
    if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
}

}  // namespace Morvane::View
