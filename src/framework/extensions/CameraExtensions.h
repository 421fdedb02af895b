#pragma once

namespace engine {
class Camera;
}

namespace tamsel {

class CameraExtensions {
  public:
    CameraExtensions() = delete;

    /// Half the visible width in world units of an orthographic camera, its viewport width included;
    /// 0 without a camera.
    static float Get2DCameraBorderX(const engine::Camera* camera);
};

}  // namespace tamsel
