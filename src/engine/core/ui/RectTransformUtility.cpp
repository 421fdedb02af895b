/*
 * Maps screen points onto a rect by casting a ray at its plane, then moving the hit into the
 * rect's local space. The containment test builds on the local conversion, which builds on the
 * world one, so a miss in the first step makes all three return false and leaves the output points
 * unwritten.
 */
#include "engine/core/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/math/Ray.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!rect) return false;
    // Without a camera the pixel itself is the ray's origin at z = 0, looking along forward.
    Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                     : Ray({screenPoint.x, screenPoint.y, 0}, Vector3::forward());
    Vector3 normal = rect->Rotation() * Vector3::forward();
    float denom = Vector3::Dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-6f) return false;
    // Signed distance along the ray: a plane facing it 5 units ahead gives t = 5, one behind gives
    // a negative t.
    float t = Vector3::Dot(rect->Position() - ray.origin, normal) / denom;
    // Without a camera the screen has no depth: the rect's plane is met wherever it lies.
    if (camera && t < 0) return false;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // GetRect is relative to the pivot, the same space as the local point.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine
