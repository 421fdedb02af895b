#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene/Component.h"

namespace Morvane::Logic {
class Voxel;
}

namespace Morvane::View {

/// Keeps the voxels its trigger touches and reports each one on entering and again on leaving.
/// Without a callback it only keeps the list.
class TriggerDetect : public engine::Component {
  public:
    using Callback = std::function<void(const std::shared_ptr<Logic::Voxel>&)>;

    void Init(Callback callback) { _callbackDetect = std::move(callback); }
    const std::vector<std::shared_ptr<Logic::Voxel>>& Voxels() const { return _detectVoxels; }

  protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    Callback _callbackDetect;
    std::vector<std::shared_ptr<Logic::Voxel>> _detectVoxels;
};

}  // namespace Morvane::View
