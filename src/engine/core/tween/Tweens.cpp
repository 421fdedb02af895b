/*
 * Builds tweens for transforms and plain floats. A factory wraps the property in getter and setter
 * lambdas, puts them in a core and hands that to TweenManager, which advances it once a frame.
 * Transform tweens pass through Run, which files the core under its transform; the Float overloads
 * add theirs without a target. A value core reads its getter when the tween begins, not when the
 * factory is called.
 */
#include "engine/core/tween/Tweens.h"

#include "engine/core/scene/Transform.h"
#include "engine/core/tween/BlendTweenCore.h"
#include "engine/core/tween/PunchTweenCore.h"

namespace engine::Tweens {

namespace {

// The lambdas hold a bare Transform pointer, so the life handle set here is what ties the tween to
// the transform. It is set before Add, so Kill can find the tween as soon as it is listed.
template <class Core>
Tween Run(Transform* transform, std::shared_ptr<Core> core) {
    core->SetTarget(detail::TweenTargetId(transform), detail::TweenTargetLife(transform));
    return TweenManager::Instance().Add(std::move(core));
}

template <class V>
Tween RunValue(Transform* transform, std::function<V()> get, std::function<void(V)> set, V to,
               float duration) {
    return Run(transform,
               std::make_shared<detail::ValueTweenCore<V>>(std::move(get), std::move(set), to, duration));
}

/// One coordinate of a position: 0 x, 1 y, 2 z.
float& Axis(Vector3& v, int axis) {
    // An axis other than 0 or 1 gives z. The reference lets MoveAxis both read and assign through
    // it.
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Tween MoveAxis(Transform* t, int axis, float to, float duration, bool local) {
    return RunValue<float>(
        t,
        [t, axis, local] {
            Vector3 p = local ? t->LocalPosition() : t->Position();
            return Axis(p, axis);
        },
        [t, axis, local](float v) {
            // The whole position is read again for each write, so the other two coordinates keep
            // what other code gave them and MoveX and MoveY can run together: (1, 5, 0) with v = 2
            // becomes (2, 5, 0).
            Vector3 p = local ? t->LocalPosition() : t->Position();
            Axis(p, axis) = v;
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        },
        to, duration);
}

Tween RotateIn(Transform* t, Vector3 to, float duration, RotateMode mode, bool local) {
    // Angles are interpolated as plain numbers, so y from 0 to 450 stands at 225 half way.
    if (mode == RotateMode::FastBeyond360) {
        return RunValue<Vector3>(
            t, [t, local] { return local ? t->LocalEulerAngles() : t->EulerAngles(); },
            [t, local](Vector3 e) { local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e); }, to,
            duration);
    }
    // A quaternion keeps no whole turns: 450 degrees about y is the same orientation as 90, so
    // from rest this passes 45 half way.
    return RunValue<Quaternion>(
        t, [t, local] { return local ? t->LocalRotation() : t->Rotation(); },
        [t, local](Quaternion q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); },
        Quaternion::Euler(to), duration);
}

Tween Punch(Transform* t, std::function<Vector3()> read, std::function<void(Vector3)> write, Vector3 punch,
            float duration, int vibrato, float elasticity) {
    return Run(t, std::make_shared<detail::PunchTweenCore<Vector3>>(
                      std::move(read),
                      [write = std::move(write), punch](Vector3 original, float amount) {
                          // Computed from `original`, not the current value, so amount 0 restores
                          // it. Scale (2, 2, 2) with punch (0.5, 0, 0) at amount 1 gives (2.5, 2,
                          // 2): added, not multiplied.
                          write(original + punch * amount);
                      },
                      duration, vibrato, elasticity));
}

}  // namespace

Tween Move(Transform* t, Vector3 to, float duration) {
    return RunValue<Vector3>(
        t, [t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, duration);
}
Tween MoveX(Transform* t, float to, float duration) {
    return MoveAxis(t, 0, to, duration, false);
}
Tween MoveY(Transform* t, float to, float duration) {
    return MoveAxis(t, 1, to, duration, false);
}
Tween MoveZ(Transform* t, float to, float duration) {
    return MoveAxis(t, 2, to, duration, false);
}

Tween LocalMove(Transform* t, Vector3 to, float duration) {
    return RunValue<Vector3>(
        t, [t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration);
}
Tween LocalMoveX(Transform* t, float to, float duration) {
    return MoveAxis(t, 0, to, duration, true);
}
Tween LocalMoveY(Transform* t, float to, float duration) {
    return MoveAxis(t, 1, to, duration, true);
}
Tween LocalMoveZ(Transform* t, float to, float duration) {
    return MoveAxis(t, 2, to, duration, true);
}

Tween Rotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    return RotateIn(t, to, duration, mode, false);
}
Tween LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    return RotateIn(t, to, duration, mode, true);
}

Tween Scale(Transform* t, Vector3 to, float duration) {
    return RunValue<Vector3>(
        t, [t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to, duration);
}
Tween Scale(Transform* t, float uniform, float duration) {
    return Scale(t, Vector3::one() * uniform, duration);
}

Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(
        t, [t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, punch, duration,
        vibrato, elasticity);
}

Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(
        t, [t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, punch, duration, vibrato,
        elasticity);
}

Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Run(t, std::make_shared<detail::PunchTweenCore<Quaternion>>(
                      [t] { return t->LocalRotation(); },
                      [t, punch](Quaternion original, float amount) {
                          // Rotations combine by multiplication, hence no use of Punch. Angles are
                          // scaled before conversion: punch (0, 0, 30) at amount 0.5 turns 15
                          // degrees about the original's own z axis.
                          t->SetLocalRotation(original * Quaternion::Euler(punch * amount));
                      },
                      duration, vibrato, elasticity));
}

// Passes a change and no end position, since where the transform ends up also depends on the other
// moves.
Tween BlendableMoveBy(Transform* t, Vector3 by, float duration) {
    return Run(t, std::make_shared<detail::BlendTweenCore>(
                      [t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, by, duration));
}

Tween BlendableLocalMoveBy(Transform* t, Vector3 by, float duration) {
    return Run(
        t, std::make_shared<detail::BlendTweenCore>(
               [t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, by, duration));
}

// Kill by target cannot find this tween until SetTarget is called on it, so whatever the two
// functions capture must stay alive until then.
Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return To<float>(std::move(getter), std::move(setter), to, duration);
}

Tween Float(float from, float to, float duration, std::function<void(float)> setter) {
    auto core = std::make_shared<detail::ValueTweenCore<float>>(nullptr, std::move(setter), to, duration);
    // Must be set before the tween begins: the getter is null, and Begin skips it only when `from`
    // holds a value.
    core->from = from;
    return TweenManager::Instance().Add(std::move(core));
}

// Also reaches tweens without a target, such as those from Float.
int KillAll(bool complete) {
    return TweenManager::Instance().KillAll(complete);
}

}  // namespace engine::Tweens
