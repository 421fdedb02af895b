#pragma once

#include "engine/core/math/Vector.h"

namespace engine {
class Transform;
}

namespace Morvane::Logic {

/// What the rules need of a voxel's presentation.
class IVoxelView {
  public:
    virtual ~IVoxelView() = default;
    virtual engine::Vector3 GetPosition() const = 0;
    /// Where rewards of this voxel appear to come from; null when the view has no scene object.
    virtual engine::Transform* GetTransform() const = 0;
};

}  // namespace Morvane::Logic
