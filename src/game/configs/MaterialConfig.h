#pragma once

#include <map>
#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Color.h"

namespace Morvane::Configs {

/// The look of a surface as content describes it; the views turn it into a render material (one per
/// MaterialConfig instance, so assets sharing a material file share the render material too).
class MaterialConfig {
  public:
    engine::Color Color = engine::Color::white();
    /// Name of a procedural texture ("noise", "stripes", ...); empty for a plain colour.
    std::string Texture;
    /// Named float properties of the shader ("Glossiness", "NoiseScale", ...).
    std::map<std::string, float> Floats;

    /// Floats[name], or defaultValue when the material does not set it.
    float GetFloat(const std::string& name, float defaultValue = 0) const;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
};

}  // namespace Morvane::Configs
