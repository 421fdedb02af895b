/*
 * Moves a dice by tweens on two transforms: the dice's own carries the flight and the squash, its
 * content the turn and the hop. MoveTo starts the flight, then RandomRotate picks the orientation.
 * MoveEnd hangs on the turn's end, or on the flight's when there is no turn.
 */
#include "game/view/dice/NonPhysicDiceView.h"

#include "engine/core/Random.h"
#include "engine/core/tween/Tweens.h"
#include "framework/extensions/ListExtensions.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/GridCell.h"

namespace Morvane::View {

namespace {

// Takes only x and z from the cell; the height is fixed.
engine::Vector3 RestPoint(const Logic::GridCell& cell) {
    const engine::Vector3 centre = cell.Position();
    return {centre.x, NonPhysicDiceView::REST_HEIGHT, centre.z};
}

}  // namespace

void NonPhysicDiceView::Init(std::shared_ptr<Logic::Dice> dice) {
    DiceView::Init(std::move(dice));
    if (_dice && _dice->Cell()) GetTransform()->SetLocalPosition(RestPoint(*_dice->Cell()));
}

void NonPhysicDiceView::MoveTo(const std::shared_ptr<Logic::GridCell>& cell) {
    engine::Transform* transform = GetTransform();
    // A move still under way ends here, before this one begins.
    engine::Tweens::Kill(transform);
    if (auto* content = _contentTr.Get()) engine::Tweens::Kill(content);
    DiceView::MoveTo(cell);
    const float duration = _animationDuration;
    _moveTween =
        engine::Tweens::LocalMove(transform, cell ? RestPoint(*cell) : transform->LocalPosition(), duration);
    RandomRotate(engine::Random::Range(0, 100));
    // The squash waits for the flight: at a duration of 0.7 it runs from 0.7 to 0.8, and the
    // recovery from 0.8 to 0.95.
    engine::Tweens::Scale(transform, engine::Vector3{1.2f, 0.6f, 1.2f}, 0.1f)
        .SetDelay(duration)
        .SetEase(engine::Ease::OutSine);
    engine::Tweens::Scale(transform, engine::Vector3::one(), 0.15f)
        .SetDelay(duration + 0.1f)
        .SetEase(engine::Ease::Linear);
    // Without orientations the move ends with the flight.
    if (!_angles.empty() && _contentTr) return;
    _moveTween.OnKill([this] { MoveEnd(); });
}

void NonPhysicDiceView::RandomRotate(int index) {
    engine::Transform* content = _contentTr.Get();
    if (_angles.empty() || !content) return;
    // Wraps the random number into the list: 37 with 24 orientations gives 13.
    _angleIndex = static_cast<int>(index % static_cast<int>(_angles.size()));
    engine::Vector3 angles = tamsel::ListExtensions::GetElement(_angles, index);
    // Picks the axis of the extra turn in nearly equal thirds. Adding 360 to one angle leaves the
    // final orientation unchanged.
    const int q = engine::Random::Range(0, 100);
    if (q <= 32)
        angles.x += 360;
    else if (q <= 65)
        angles.y += 360;
    else
        angles.z += 360;
    engine::Tweens::Kill(content);
    const float duration = _animationDuration;
    // However the turn ends (done, or killed with its target's tweens), the move ends with it.
    _moveTween =
        engine::Tweens::Rotate(content, angles, duration, engine::RotateMode::FastBeyond360).OnKill([this] {
            MoveEnd();
        });
    // Rise and fall take half the duration each, so the hop lands together with the flight.
    engine::Tweens::LocalMoveY(content, HOP_HEIGHT, duration / 2).SetEase(engine::Ease::OutSine);
    engine::Tweens::LocalMoveY(content, 0, duration / 2).SetDelay(duration / 2).SetEase(engine::Ease::InSine);
}

void NonPhysicDiceView::Clear() {
    DiceView::Clear();
    _moveTween = {};
}

// Before the first move the index is -1, and the base class decides.
int NonPhysicDiceView::FallbackEdgeIndex() const {
    return _angleIndex >= 0 ? _angleIndex : DiceView::FallbackEdgeIndex();
}

}  // namespace Morvane::View
