#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace engine::detail {

/// Value arithmetic for tweens: `Offset` makes a relative end value, `Interpolate` gives the value
/// at eased fraction `e` of loop `loop` (incremental loops continue by one whole change per loop).
inline float Offset(float start, float by) {
    return start + by;
}
inline Vector2 Offset(Vector2 start, Vector2 by) {
    return start + by;
}
inline Vector3 Offset(Vector3 start, Vector3 by) {
    return start + by;
}
inline Color Offset(Color start, Color by) {
    return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a};
}
/// A relative rotation turns further about the start's own axes.
inline Quaternion Offset(Quaternion start, Quaternion by) {
    return start * by;
}

inline float Interpolate(float a, float b, float e, int loop) {
    return a + (b - a) * (e + loop);
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float e, int loop) {
    return a + (b - a) * (e + loop);
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float e, int loop) {
    return a + (b - a) * (e + loop);
}
inline Color Interpolate(Color a, Color b, float e, int loop) {
    return Color::LerpUnclamped(a, b, e + static_cast<float>(loop));
}
/// Shortest path; each further incremental loop adds the whole turn once more.
inline Quaternion Interpolate(Quaternion a, Quaternion b, float e, int loop) {
    Quaternion q = Quaternion::SlerpUnclamped(a, b, e);
    if (loop > 0) {
        const Quaternion step = b * Quaternion::Inverse(a);
        for (int i = 0; i < loop; ++i) q = step * q;
    }
    return q.normalized();
}

}  // namespace engine::detail
