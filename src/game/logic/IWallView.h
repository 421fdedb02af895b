#pragma once

#include "engine/core/math/Vector.h"

namespace Morvane::Logic {

/// What the rules need of a wall's presentation: where the wall stands in the world.
class IWallView {
  public:
    virtual ~IWallView() = default;
    virtual engine::Vector3 GetPosition() const = 0;
};

}  // namespace Morvane::Logic
