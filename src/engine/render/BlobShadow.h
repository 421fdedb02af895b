#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

/// A soft dark spot on the surface under its object, drawn in place of the shadow map when
/// RenderSettings::Shadows() is ShadowMode::Blob. The spot turns with the object about the vertical
/// axis and fades as the object rises above its surface.
class BlobShadow : public Component {
  public:
    static const std::vector<BlobShadow*>& All() { return RenderRegistry<BlobShadow>::All(); }

    /// Width (along the object's x) and length (its z) of the spot, in the object's units: its scale
    /// applies.
    Vector2 Size{1, 1};
    /// Darkness at the spot's centre, 0..1.
    float Opacity = 0.45f;
    /// World units above its surface at which the spot has faded out.
    float FadeHeight = 4;
    /// World units from the object's position down to the surface it stands on.
    float Drop = 0.5f;
    /// A fixed world height of the surface instead (the ground under flying debris).
    std::optional<float> Surface;

    /// The world height of the surface under the object standing at world height `y`.
    float SurfaceHeight(float y) const { return Surface ? *Surface : y - Drop; }
    /// Share of Opacity left with the object at world height `y`: 1 on its surface, 0 at FadeHeight
    /// above it.
    float Fade(float y) const;

  protected:
    void OnEnable() override { RenderRegistry<BlobShadow>::Add(this, _registrySlot); }
    void OnDisable() override { RenderRegistry<BlobShadow>::Remove(_registrySlot); }
    void OnDestroy() override { RenderRegistry<BlobShadow>::Remove(_registrySlot); }

  private:
    friend class RenderRegistry<BlobShadow>;
    size_t _registrySlot = RenderRegistry<BlobShadow>::NONE;
};

}  // namespace engine
