#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/render/Material.h"

namespace Morvane::Configs {
class MaterialConfig;
}

namespace Morvane::View {

/// Turns content materials into render materials. The procedural texture "noise" becomes a grey
/// noise of contrast "NoiseStrength" (default 0.25) repeated "NoiseScale" times (default 1) across
/// a face; other texture names draw the plain colour.
class RenderMaterials {
  public:
    /// The shared render material of `config` in `shader`, one per (config instance, shader). Never
    /// write to it: renderers that change their look take their own copy. Null for a null config.
    static std::shared_ptr<engine::Material> For(const std::shared_ptr<Configs::MaterialConfig>& config,
                                                 const std::string& shader);
    /// As For(config, shader), drawn in `color` instead of the config's own colour (a weapon kind's
    /// surface in its palette colour); one per (config instance, shader, colour).
    static std::shared_ptr<engine::Material> For(const std::shared_ptr<Configs::MaterialConfig>& config,
                                                 const std::string& shader, engine::Color color);
    /// A new material from `config` (not cached).
    static std::shared_ptr<engine::Material> Make(const Configs::MaterialConfig& config,
                                                  const std::string& shader);
    /// Forgets the cached materials.
    static void Clear();
};

}  // namespace Morvane::View
