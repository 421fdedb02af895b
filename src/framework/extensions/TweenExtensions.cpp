/*
 * Builds scale bounces by chaining two tweens: TwoStep starts the first and launches the second
 * from its completion callback, each taking half the duration. The public functions differ in how
 * they choose the two target scales and in what they do to the transform beforehand.
 */
#include "framework/extensions/TweenExtensions.h"

#include "engine/core/scene/Transform.h"
#include "engine/core/tween/Tweens.h"

namespace Utils {

namespace {

engine::Tween TwoStep(engine::Transform* transform, float duration, engine::Vector3 first,
                      engine::Vector3 second, bool unscaled) {
    const float half = duration / 2.0f;
    return engine::Tweens::Scale(transform, first, half)
        .SetEase(engine::Ease::InSine)
        .SetUpdate(unscaled)
        .OnComplete([transform, second, half, unscaled] {
            // The captures are by value because this runs after TwoStep has returned; the
            // transform must still exist by then.
            engine::Tweens::Scale(transform, second, half).SetEase(engine::Ease::OutSine).SetUpdate(unscaled);
        });
}

}  // namespace

engine::Tween TweenExtensions::BounceTween(engine::Transform* transform, float duration, float scaleFactor,
                                           bool isIndependentUpdate) {
    // Read at the call, so a bounce started while another is running returns to the in-between
    // scale.
    const engine::Vector3 scale = transform->LocalScale();
    return TwoStep(transform, duration, scale * scaleFactor, scale, isIndependentUpdate);
}

engine::Tween TweenExtensions::BounceTween(engine::Transform* transform, float duration, engine::Vector3 from,
                                           engine::Vector3 to, bool isIndependentUpdate) {
    engine::Tweens::Kill(transform);
    return TwoStep(transform, duration, from, to, isIndependentUpdate);
}

engine::Tween TweenExtensions::BounceAppearTween(engine::Transform* transform, float duration,
                                                 float defaultScale, float scaleFactor,
                                                 bool isIndependentUpdate) {
    transform->SetLocalScale(engine::Vector3::zero());
    // With defaultScale 2 and scaleFactor 1.5 the scale grows from 0 to 3, then settles at 2.
    return TwoStep(transform, duration, engine::Vector3::one() * (defaultScale * scaleFactor),
                   engine::Vector3::one() * defaultScale, isIndependentUpdate);
}

}  // namespace Utils
