#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/render/Material.h"

namespace Morvane {

/// Scrolls the main texture of its materials downwards: a belt or a flowing surface.
class MaterialAnimator : public engine::Component {
  public:
    /// Shared materials: every renderer drawing one of them scrolls with it.
    std::vector<std::shared_ptr<engine::Material>> materials;
    /// Texture lengths per second.
    float offsetSpeed = 1;

  protected:
    void Update() override;
};

}  // namespace Morvane
