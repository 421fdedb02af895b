#pragma once

#include "engine/core/Ref.h"
#include "engine/core/scene/Transform.h"

namespace Morvane::Tetris::View {

/// Where a dice stands: under `Point`'s parent at the point's local x, reading column ColIndex.
struct DicePlacement {
    engine::Ref<engine::Transform> Point;
    int ColIndex = 0;
};

}  // namespace Morvane::Tetris::View
