/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * The enable and disable callbacks maintain the list that Main and AllCameras read. Conversions
 * chain through viewport space, where x and y are fractions of the camera's rectangle and z stays
 * the distance along the view axis, so a point can go to the screen and back. Matrices and pixel
 * sizes are computed on each call, so they follow the current transform and screen size.
 */
#include "engine/core/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"

namespace engine {

namespace {
// Built on first use, so it does not depend on static initialization order. The pointers are not
// owned.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    for (auto* c : Registry())
        if (c->IsActiveAndEnabled() && c->GetGameObject()->Tag() == "MainCamera") return c;
    return nullptr;
}

// This is the live list: enabling or disabling a camera while iterating over it can invalidate the
// iteration.
const std::vector<Camera*>& Camera::AllCameras() {
    return Registry();
}

void Camera::OnEnable() {
    auto& r = Registry();
    // A duplicate entry would make the camera appear twice in AllCameras.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}
void Camera::OnDestroy() {
    // Repeats the removal so that no dangling pointer stays behind; erasing an absent camera does
    // nothing.
    std::erase(Registry(), this);
}

Rect Camera::PixelRect() const {
    float w = float(Screen::Width()), h = float(Screen::Height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

float Camera::Aspect() const {
    Rect p = PixelRect();
    // A zero-height viewport yields 1 rather than a division by zero.
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        // The size is a half height: 5 with an aspect of 1.6 shows 16 by 10 units.
        float hh = _orthographicSize, hw = _orthographicSize * Aspect();
        return Matrix4x4::Ortho(-hw, hw, -hh, hh, _near, _far);
    }
    return Matrix4x4::Perspective(_fieldOfView, Aspect(), _near, _far);
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform* t = GetTransform();
    // The scale is fixed at one so that scaling the object does not distort the view or its
    // distances.
    return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::one());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return CameraToWorldMatrix().inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = WorldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = ProjectionMatrix() * Vector4(v, 1);
    // For a perspective camera w vanishes in the camera's own plane; the substitute avoids
    // dividing by zero there.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToCameraSpace(Vector3 vp) const {
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    // Perspective extent grows with distance: with a 60 degree field of view, z = 10 gives a half
    // height of about 5.77. An orthographic extent does not depend on z.
    float halfH = _orthographic ? _orthographicSize : vp.z * std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {nx * halfH * Aspect(), ny * halfH, vp.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return CameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(viewport));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect p = PixelRect();
    return {p.width != 0 ? (screen.x - p.x) / p.width : 0, p.height != 0 ? (screen.y - p.y) / p.height : 0,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    Rect p = PixelRect();
    return {p.x + vp.x * p.width, p.y + vp.y * p.height, vp.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    Matrix4x4 toWorld = CameraToWorldMatrix();
    Vector3 onNear = ViewportToCameraSpace({viewport.x, viewport.y, _near});
    // Perspective rays spread from the camera-space origin, so the near-plane point doubles as the
    // direction; this needs a nonzero _near. Orthographic rays are parallel.
    Vector3 dir = _orthographic ? Vector3::forward() : onNear;
    return Ray(toWorld.MultiplyPoint3x4(onNear), toWorld.MultiplyVector(dir));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 vp = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({vp.x, vp.y});
}

}  // namespace engine
