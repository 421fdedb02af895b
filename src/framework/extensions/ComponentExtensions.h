#pragma once

#include "engine/core/math/Vector.h"

namespace engine {
class Camera;
class Component;
class RectTransform;
}  // namespace engine

namespace tamsel {

/// Conversions between a scene component, its rectangular layout transform and the screen.
class ComponentExtensions {
  public:
    ComponentExtensions() = delete;

    /// The component's transform as a RectTransform; null for a plain transform.
    static engine::RectTransform* RectTransform(const engine::Component* component);
    /// The screen point as a local point of the component's rect, seen by `camera` or, when it is
    /// null, by the main camera (no main camera: overlay conversion); (0, 0) when it fails.
    static engine::Vector2 ConvertScreenPosToRectTransform(const engine::Component* component,
                                                           engine::Vector2 screenPos,
                                                           const engine::Camera* camera);
    /// The main camera's world point for (x, y, 0), reduced to (x, y); the point itself without one.
    static engine::Vector2 ConvertScreenPosTo2DWorldPos(const engine::Component* component,
                                                        engine::Vector2 screenPos);
    /// The main camera's world point for the screen vector (x, 0, y); that vector without one.
    static engine::Vector3 ConvertScreenPosToWorldPos(const engine::Component* component,
                                                      engine::Vector2 screenPos);
    /// Whether a local point lies in the component's rect (lower edges in, upper edges out).
    static bool ContainsPos(const engine::Component* component, engine::Vector2 pos);
    /// Height of the enclosing canvas's rect over the screen height in pixels; 1 outside a canvas.
    static float CanvasScaleRatio(const engine::Component* component);
};

}  // namespace tamsel
