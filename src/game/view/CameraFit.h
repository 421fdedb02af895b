#pragma once

#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace Morvane::View {

/// Shares of the screen kept free of framed content: top and bottom of its height, left and right of
/// its width.
struct ScreenMargins {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
};

/// Where a perspective camera of fixed orientation stands so that a set of points shows whole between
/// the screen's margins.
class CameraFit {
  public:
    /// Depth in front of the camera that every framed point keeps, in world units.
    static constexpr float MIN_DEPTH = 0.5f;

    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::identity();
    };
    /// How far the camera backs off along its view axis from the pose (negative: forward) and how far it
    /// slides along its own right and up axes.
    struct Result {
        float distance = 0;
        engine::Vector2 shift;
    };

    /// The nearest place from which every point lies inside the screen between the margins, with the
    /// points centred in the room left on the axis that does not bind. `fieldOfView` is vertical, in
    /// degrees; `aspect` is width over height. Points and pose share one space. No points: no move.
    static Result Fit(const std::vector<engine::Vector3>& points, const Pose& pose, float fieldOfView,
                      float aspect, ScreenMargins margins);
    /// The camera's position for `result`, in the pose's space.
    static engine::Vector3 Position(const Pose& pose, const Result& result);
    /// The eight corners of the box from `min` to `max`.
    static std::vector<engine::Vector3> BoxCorners(engine::Vector3 min, engine::Vector3 max);
};

}  // namespace Morvane::View
