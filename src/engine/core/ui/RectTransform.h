#pragma once

#include "engine/core/scene/Transform.h"

namespace engine {

/// Transform of a UI element: anchors, pivot, anchored position and size inside its parent's rect.
class RectTransform : public Transform {};

}  // namespace engine
