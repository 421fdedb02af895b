#include "game/view/CameraFraming.h"

#include "engine/core/Screen.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"

namespace Morvane::View {

void CameraFraming::Refit() {
    _width = engine::Screen::Width();
    _height = engine::Screen::Height();
    auto* camera = GetComponent<engine::Camera>();
    if (!camera || _width <= 0 || _height <= 0) return;
    const float aspect = static_cast<float>(_width) / static_cast<float>(_height);
    const auto fit = CameraFit::Fit(points, pose, camera->FieldOfView(), aspect, margins);
    GetTransform()->SetLocalPosition(CameraFit::Position(pose, fit));
    GetTransform()->SetLocalRotation(pose.rotation);
}

void CameraFraming::LateUpdate() {
    if (engine::Screen::Width() != _width || engine::Screen::Height() != _height) Refit();
}

}  // namespace Morvane::View
