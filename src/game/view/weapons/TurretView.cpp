/*
 * Animates a turret through scale tweens on its pivot and one hold coroutine. Fire shows the
 * pivot, turns it, kicks the body, flashes and starts Hold, which ends in Lower; Sink takes the
 * same way down early. The pivot's active flag is the state the methods share: it is set when the
 * rise starts and cleared when a sink completes.
 */
#include "game/view/weapons/TurretView.h"

#include <cmath>

#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"

namespace Morvane::View {

void TurretView::Awake() {
    if (_parts.pivot) {
        _parts.pivot->SetLocalScale(engine::Vector3::zero());
        _parts.pivot->GetGameObject()->SetActive(false);
    }
}

bool TurretView::IsUp() const {
    return _parts.pivot && _parts.pivot->GetGameObject()->ActiveSelf();
}

engine::Vector3 TurretView::MuzzlePosition() const {
    if (!_parts.pivot || !_parts.muzzle) return GetTransform()->Position();
    // Where it is once risen, however far the rise has got: the muzzle's place at full size.
    engine::Vector3 local = _parts.muzzle->LocalPosition();
    // Composes positions and rotations from the muzzle up to the pivot and leaves scale out, so a
    // pivot still at scale 0 gives the same point as a risen one.
    for (engine::Transform* t = _parts.muzzle->Parent(); t && t != _parts.pivot; t = t->Parent())
        local = t->LocalPosition() + t->LocalRotation() * local;
    return _parts.pivot->Position() + _parts.pivot->Rotation() * local;
}

void TurretView::Fire(engine::Vector3 target, float holdSeconds, bool glowing) {
    if (!_parts.pivot) return;
    // Stops a sink still under way, whose end would hide the turret again.
    engine::Tweens::Kill(_parts.pivot);
    _parts.pivot->GetGameObject()->SetActive(true);
    engine::Tweens::Scale(_parts.pivot, 1.0f, RISE_SECONDS).SetEase(engine::Ease::OutBack);
    engine::Vector3 toward = target - _parts.pivot->Position();
    // Height is dropped so the turret only yaws; a target straight above or below leaves no
    // direction, and the old rotation stays.
    toward.y = 0;
    if (toward.magnitude() > 1e-4f)
        _parts.pivot->SetRotation(
            engine::Quaternion::LookRotation(toward.normalized(), engine::Vector3::up()));
    if (_parts.body) {
        // Back to the centre before the new kick, or quick shots would add up their offsets.
        engine::Tweens::Kill(_parts.body);
        _parts.body->SetLocalPosition(engine::Vector3::zero());
        engine::Tweens::PunchPosition(_parts.body, {0, 0, -0.08f}, 0.15f, 2, 0.5f);
    }
    Flash();
    StopAllCoroutines();
    StartCoroutine(Hold(holdSeconds, glowing));
}

void TurretView::Flash() {
    // Just out of the muzzle, so the barrel does not cut into it.
    engine::Vector3 at = MuzzlePosition() +
                         (_parts.pivot ? _parts.pivot->Forward() : engine::Vector3::forward()) * FLASH_AHEAD;
    for (engine::ParticleSystem* effect : {_parts.flash, _parts.sparks}) {
        if (!effect) continue;
        effect->GetTransform()->SetPosition(at);
        if (_parts.pivot) effect->GetTransform()->SetRotation(_parts.pivot->Rotation());
        effect->Emit(effect->Burst);
    }
}

engine::Routine<> TurretView::Hold(float seconds, bool glowing) {
    if (glowing) {
        // The wait comes first and runs in whole intervals: 0.12 seconds takes three waits, about
        // 0.15 seconds.
        for (float held = 0; held < seconds; held += GLOW_INTERVAL) {
            co_await engine::WaitForSeconds{GLOW_INTERVAL};
            if (_parts.flash) {
                _parts.flash->GetTransform()->SetPosition(MuzzlePosition());
                _parts.flash->Emit(1);
            }
        }
    } else {
        co_await engine::WaitForSeconds{seconds};
    }
    // Not Sink, which would stop the coroutine running here.
    Lower();
}

void TurretView::Sink() {
    StopAllCoroutines();
    Lower();
}

void TurretView::Lower() {
    if (!IsUp()) return;
    engine::Tweens::Kill(_parts.pivot);
    engine::Transform* pivot = _parts.pivot;
    engine::Tweens::Scale(pivot, 0.0f, SINK_SECONDS).SetEase(engine::Ease::InQuad).OnComplete([pivot] {
        pivot->GetGameObject()->SetActive(false);
    });
}

}  // namespace Morvane::View
