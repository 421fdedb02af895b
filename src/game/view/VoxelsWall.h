#pragma once

#include "engine/core/scene/Component.h"

namespace Morvane::View {

/// Marks the scene object under which the walls stand; it has no behaviour of its own.
class VoxelsWall : public engine::Component {};

}  // namespace Morvane::View
