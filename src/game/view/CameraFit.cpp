#include "game/view/CameraFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math/Mathf.h"

namespace Morvane::View {

namespace {

using engine::Vector3;

// Margins that leave less than this share of the screen free are cut down to it.
constexpr float MIN_FREE_SHARE = 0.05f;

// The free span of one screen axis in normalised device coordinates (-1 to 1).
struct Span {
    float lo, hi;
};

Span FreeSpan(float before, float after) {
    before = std::clamp(before, 0.0f, 1.0f);
    after = std::clamp(after, 0.0f, 1.0f);
    const float excess = before + after - (1 - MIN_FREE_SHARE);
    if (excess > 0) {
        const float cut = excess / (before + after);
        before -= before * cut;
        after -= after * cut;
    }
    return {-1 + 2 * before, 1 - 2 * after};
}

// On one screen axis a point at camera-space offset u and depth z + d shows inside the span when
//   lo * k * (z + d) <= u - s <= hi * k * (z + d),
// k being the tangent of the half field of view on that axis and s the camera's slide. Both bounds
// are linear in d and s, so the nearest d has a closed form, and s is the middle of what is left.
// At a distance d the slide s may run from a - hi k d to b - lo k d.
struct AxisFit {
    float distance;
    float a, b;
};

AxisFit FitAxis(const std::vector<Vector3>& local, int axis, float k, Span span) {
    float a = -std::numeric_limits<float>::infinity();
    float b = std::numeric_limits<float>::infinity();
    for (const Vector3& p : local) {
        const float u = axis == 0 ? p.x : p.y;
        a = std::max(a, u - span.hi * k * p.z);
        b = std::min(b, u - span.lo * k * p.z);
    }
    return {(a - b) / ((span.hi - span.lo) * k), a, b};
}

float Slide(const AxisFit& fit, float k, Span span, float distance) {
    const float low = fit.a - span.hi * k * distance;
    const float high = fit.b - span.lo * k * distance;
    return (low + high) / 2;
}

}  // namespace

CameraFit::Result CameraFit::Fit(const std::vector<Vector3>& points, const Pose& pose, float fieldOfView,
                                 float aspect, ScreenMargins margins) {
    Result result;
    if (points.empty()) return result;
    const engine::Quaternion toCamera = engine::Quaternion::Inverse(pose.rotation);
    std::vector<Vector3> local;
    local.reserve(points.size());
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vector3& p : points) {
        local.push_back(toCamera * (p - pose.position));
        nearest = std::min(nearest, local.back().z);
    }
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    const float ky = std::tan(fov * engine::Mathf::Deg2Rad * 0.5f);
    const float kx = ky * std::max(aspect, 1e-3f);
    const Span xs = FreeSpan(margins.left, margins.right);
    const Span ys = FreeSpan(margins.bottom, margins.top);
    const AxisFit x = FitAxis(local, 0, kx, xs);
    const AxisFit y = FitAxis(local, 1, ky, ys);
    result.distance = std::max({x.distance, y.distance, MIN_DEPTH - nearest});
    result.shift = {Slide(x, kx, xs, result.distance), Slide(y, ky, ys, result.distance)};
    return result;
}

Vector3 CameraFit::Position(const Pose& pose, const Result& result) {
    return pose.position + pose.rotation * Vector3{result.shift.x, result.shift.y, -result.distance};
}

std::vector<Vector3> CameraFit::BoxCorners(Vector3 min, Vector3 max) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    return corners;
}

}  // namespace Morvane::View
