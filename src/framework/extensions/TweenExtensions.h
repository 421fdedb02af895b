#pragma once

#include "engine/core/math/Vector.h"
#include "engine/core/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Utils {

/// Scale bounces made of two tweens: each function returns the first, and the second starts when
/// the first completes (killing the transform's tweens stops both). With `isIndependentUpdate` both
/// run in unscaled time.
class TweenExtensions {
  public:
    TweenExtensions() = delete;

    /// From the local scale s at the call: to s × `scaleFactor` in half the duration (sine-in), then
    /// back to s (sine-out). Running tweens are left alone.
    static engine::Tween BounceTween(engine::Transform* transform, float duration, float scaleFactor,
                                     bool isIndependentUpdate);
    /// Kills the transform's tweens, then scales to `from` (sine-in) and on to `to` (sine-out).
    static engine::Tween BounceTween(engine::Transform* transform, float duration, engine::Vector3 from,
                                     engine::Vector3 to, bool isIndependentUpdate);
    /// From zero to `defaultScale` × `scaleFactor` (sine-in), then to `defaultScale` (sine-out).
    static engine::Tween BounceAppearTween(engine::Transform* transform, float duration, float defaultScale,
                                           float scaleFactor, bool isIndependentUpdate);
};

}  // namespace Utils
