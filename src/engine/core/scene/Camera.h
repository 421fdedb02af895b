#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"

namespace engine {

/// A view into the scene. Left-handed, looking along its transform's +Z. Screen points are in
/// pixels with the origin at the bottom-left; their z is the distance in front of the camera.
class Camera : public Component {
  public:
    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();
    /// Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool v) { _orthographic = v; }
    /// Half the visible height in world units, for an orthographic camera.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float v) { _orthographicSize = v; }
    /// Vertical field of view in degrees, for a perspective camera.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float v) { _fieldOfView = v; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float v) { _near = v; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float v) { _far = v; }
    /// Viewport on the screen in fractions 0..1.
    engine::Rect GetRect() const { return _rect; }
    void SetRect(engine::Rect r) { _rect = r; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    /// Cameras draw in increasing depth.
    float Depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }

    /// The viewport in screen pixels.
    engine::Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    float Aspect() const;

    Matrix4x4 ProjectionMatrix() const;
    /// World to camera space; camera space keeps +Z forward.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane through the pixel.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    /// Camera-space point for a viewport point whose z is the distance along the view axis.
    Vector3 ViewportToCameraSpace(Vector3 viewport) const;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    engine::Rect _rect{0, 0, 1, 1};
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float _depth = 0;
};

}  // namespace engine
