#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace Morvane::Configs {
class MaterialConfig;
}

namespace Morvane::View {

/// Render materials for content materials: one shared material per MaterialConfig instance, so the
/// renderers of one content material draw together. Null for a null configuration.
class MaterialCache {
  public:
    static std::shared_ptr<engine::Material> Get(const std::shared_ptr<Configs::MaterialConfig>& config);
    static void Clear();
};

}  // namespace Morvane::View
