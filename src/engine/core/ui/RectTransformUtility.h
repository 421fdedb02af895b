#pragma once

#include "engine/core/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

/// Conversions between screen pixels and UI rects. `camera` is the canvas's event camera; null for
/// an overlay canvas, whose world coordinates are screen pixels.
class RectTransformUtility {
  public:
    /// The screen point on the rect's plane, in the rect's local space. False when the view ray runs
    /// parallel to the plane or (with a camera) meets it behind the camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
