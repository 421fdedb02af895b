#pragma once

#include <memory>
#include <vector>

#include "framework/pooling/PoolController.h"

namespace PoolingSystem {

/// Prepares its controllers' pools when created and clears them when destroyed.
class PoolManager : public engine::Component {
  public:
    std::vector<std::shared_ptr<PoolController>> controllers;
    engine::Ref<engine::Transform> parent;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace PoolingSystem
