#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

/// A directional light shining along its transform's +Z. The renderer lights lit materials with the
/// first enabled one (plus the ambient colour of RenderSettings); without one they get ambient only.
class Light : public Component {
  public:
    static const std::vector<Light*>& All() { return RenderRegistry<Light>::All(); }
    /// The light in force, or null.
    static Light* Main() { return All().empty() ? nullptr : All().front(); }

    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float v) { _intensity = v; }

  protected:
    void OnEnable() override { RenderRegistry<Light>::Add(this, _registrySlot); }
    void OnDisable() override { RenderRegistry<Light>::Remove(_registrySlot); }
    void OnDestroy() override { RenderRegistry<Light>::Remove(_registrySlot); }

  private:
    friend class RenderRegistry<Light>;
    Color _color = Color::white();
    float _intensity = 1;
    size_t _registrySlot = RenderRegistry<Light>::NONE;
};

}  // namespace engine
