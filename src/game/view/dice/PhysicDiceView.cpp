#include "game/view/dice/PhysicDiceView.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/GridCell.h"
#include "game/view/dice/GridCellView.h"

namespace Morvane::View {

namespace {

constexpr float REST_HEIGHT = 0.5f;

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
    body->SetVelocity({Random::Range(-1.0f, 1.0f) * _throwVelocity.x,
                       Random::Range(1.0f, 2.0f) * _throwVelocity.y,
                       Random::Range(-1.0f, 1.0f) * _throwVelocity.z});
    body->SetAngularVelocity(
        {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f) * _throwSpin});
}

void PhysicDiceView::Update() {
    if (!_isMoved) return;
    _moveSeconds += engine::Time::DeltaTime();
    auto* body = _rigidbody.Get();
    if (body && body->Speed() < _settleSpeed && IsGrounded()) {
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

void PhysicDiceView::SnapOntoCell() {
    engine::Transform* transform = GetTransform();
    if (_target)
        if (auto* cellView = dynamic_cast<GridCellView*>(_target->View()))
            transform->SetPosition(cellView->WorldCenterPosition() + engine::Vector3::up() * REST_HEIGHT);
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
    DiceView::MoveEnd();
    if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
}

}  // namespace Morvane::View
