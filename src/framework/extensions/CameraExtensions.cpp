/*
 * Turns a camera's orthographic size into a horizontal half-extent using the current screen
 * aspect; a screen height of zero or less yields 0 before the division.
 */
#include "framework/extensions/CameraExtensions.h"

#include "engine/core/Screen.h"
#include "engine/core/scene/Camera.h"

namespace tamsel {

float CameraExtensions::Get2DCameraBorderX(const engine::Camera* camera) {
    if (!camera || engine::Screen::Height() <= 0) return 0;
    float aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
    return aspect * camera->OrthographicSize() * camera->GetRect().width;
}

}  // namespace tamsel
