#pragma once

#include "engine/core/math/Vector.h"

namespace tamsel {

/// Editor content for one screen orientation; what a subclass does with it is its own affair.
struct OrientationParams {
    float FieldOfView = 60;
    float OrthographicSize = 5;
    engine::Vector2 ReferenceResolution;
};

}  // namespace tamsel
