#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/tween/Tween.h"
#include "engine/core/tween/TweenManager.h"
#include "engine/core/tween/ValueTweenCore.h"

namespace engine {

class Transform;

/// Something with a colour: images, text labels, materials.
template <class T>
concept ColorTarget = requires(T& t, const T& ct, Color c) {
    { ct.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

/// Something with an opacity of its own: a canvas group.
template <class T>
concept AlphaTarget = requires(T& t, const T& ct, float a) {
    { ct.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

/// Fast takes the shortest way to the end orientation; FastBeyond360 turns through the Euler angles
/// as given, so (0, 450, 0) from rest plays a full turn and a quarter.
enum class RotateMode { Fast, FastBeyond360 };

/// Tweens that start themselves: each is filed under its target (for Kill) and ends silently when
/// the target, an engine object, is destroyed. Durations in seconds, angles in degrees.
namespace Tweens {

Tween Move(Transform* transform, Vector3 to, float duration);
Tween MoveX(Transform* transform, float to, float duration);
Tween MoveY(Transform* transform, float to, float duration);
Tween MoveZ(Transform* transform, float to, float duration);
Tween LocalMove(Transform* transform, Vector3 to, float duration);
Tween LocalMoveX(Transform* transform, float to, float duration);
Tween LocalMoveY(Transform* transform, float to, float duration);
Tween LocalMoveZ(Transform* transform, float to, float duration);
/// World rotation to the Euler angles `to`.
Tween Rotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
/// Local scale.
Tween Scale(Transform* transform, Vector3 to, float duration);
Tween Scale(Transform* transform, float uniform, float duration);

/// Pushes the local position by `punch` and springs back to where it was.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
/// Pushes the local scale by `punch` and springs back.
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Turns the local rotation by the Euler angles `punch` and springs back.
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);

/// Moves by `by` in world space, adding to whatever other blendable moves do to the same position.
Tween BlendableMoveBy(Transform* transform, Vector3 by, float duration);
Tween BlendableLocalMoveBy(Transform* transform, Vector3 by, float duration);

/// A float read through `getter` when the tween starts and written through `setter`. File it under
/// its owner with SetTarget so that it stops with the owner.
Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
/// A float from `from` to `to`, written through `setter`.
Tween Float(float from, float to, float duration, std::function<void(float)> setter);

/// Any value with arithmetic (float, Vector2, Vector3, Color) through a getter and a setter.
template <class V>
Tween To(std::function<V()> getter, std::function<void(V)> setter, V to, float duration) {
    return TweenManager::Instance().Add(
        std::make_shared<detail::ValueTweenCore<V>>(std::move(getter), std::move(setter), to, duration));
}

template <ColorTarget T>
Tween Color(T* target, engine::Color to, float duration) {
    auto core = std::make_shared<detail::ValueTweenCore<engine::Color>>(
        [target] { return static_cast<engine::Color>(target->GetColor()); },
        [target](engine::Color c) { target->SetColor(c); }, to, duration);
    core->SetTarget(detail::TweenTargetId(target), detail::TweenTargetLife(target));
    return TweenManager::Instance().Add(std::move(core));
}

/// The alpha of a colour target (its red, green and blue stay as they are each frame) or the
/// opacity of an alpha target.
template <class T>
requires ColorTarget<T> || AlphaTarget<T> Tween Fade(T* target, float to, float duration) {
    std::function<float()> get;
    std::function<void(float)> set;
    if constexpr (AlphaTarget<T>) {
        get = [target] { return static_cast<float>(target->Alpha()); };
        set = [target](float a) { target->SetAlpha(a); };
    } else {
        get = [target] { return static_cast<engine::Color>(target->GetColor()).a; };
        set = [target](float a) {
            engine::Color c = target->GetColor();
            c.a = a;
            target->SetColor(c);
        };
    }
    auto core = std::make_shared<detail::ValueTweenCore<float>>(std::move(get), std::move(set), to, duration);
    core->SetTarget(detail::TweenTargetId(target), detail::TweenTargetLife(target));
    return TweenManager::Instance().Add(std::move(core));
}

/// Ends every tween filed under `target`; returns how many were running.
template <class T>
int Kill(const T* target, bool complete = false) {
    return TweenManager::Instance().Kill(detail::TweenTargetId(target), complete);
}
int KillAll(bool complete = false);
/// Whether any tween filed under `target` is running.
template <class T>
bool IsTweening(const T* target) {
    return TweenManager::Instance().ActiveCount(detail::TweenTargetId(target)) > 0;
}

}  // namespace Tweens
}  // namespace engine
