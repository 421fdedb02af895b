#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Ids of meshes and textures that died. Their GL objects can only be deleted while a context is
/// current, so the renderer drains this list at the start of each frame.
class GpuReleaseQueue {
  public:
    /// A fresh id for a new resource; never 0.
    static uint64_t NextId();
    static void Release(uint64_t id);
    /// Hands over and clears the released ids.
    static std::vector<uint64_t> Take();
};

}  // namespace engine
