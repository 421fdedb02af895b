/*
 * Adds speed times frame time to its own angles, read once in Start, and writes them to the
 * transform.
 */
#include "game/view/weapons/RotateObject.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/scene/Transform.h"

namespace Morvane::View {

void RotateObject::Start() {
    _angles = GetTransform()->LocalEulerAngles();
}

void RotateObject::Update() {
    _angles = _angles + _rotateSpeed * engine::Time::DeltaTime();
    // Wraps without changing the sign: 365 becomes 5, -365 becomes -5.
    _angles = {std::fmod(_angles.x, 360.0f), std::fmod(_angles.y, 360.0f), std::fmod(_angles.z, 360.0f)};
    GetTransform()->SetLocalEulerAngles(_angles);
}

}  // namespace Morvane::View
