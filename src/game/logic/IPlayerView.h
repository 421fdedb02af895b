#pragma once

#include "engine/core/math/Vector.h"

namespace Morvane::Logic {

/// What the player's movement needs of its presentation: where it stands in the world.
class IPlayerView {
  public:
    virtual ~IPlayerView() = default;
    virtual engine::Vector3 GetPosition() const = 0;
    virtual void SetPosition(engine::Vector3 position) = 0;
};

}  // namespace Morvane::Logic
