#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

/// Textures drawn in code, so the game needs no art files. Each call with the same arguments
/// returns the same shared texture.
class ProceduralTextures {
  public:
    static constexpr int CRACK_STAGES = 4;

    /// Crack overlay for the voxel shader: transparent where the surface shows, dark lines with
    /// alpha where it is cracked. Stage 0 is intact (fully transparent); each further stage, up
    /// to CRACK_STAGES - 1, adds more and longer cracks. Other stages are clamped.
    static std::shared_ptr<Texture2D> Crack(int stage);
    /// Grey value noise around mid-grey, for surfaces that should not look flat.
    static std::shared_ptr<Texture2D> Noise(uint32_t seed);
    static std::shared_ptr<Texture2D> White();
    /// Round spot fading to transparent at its edge, for particles.
    static std::shared_ptr<Texture2D> SoftCircle();
    /// Round spot, solid over its inner third and fading smoothly to its edge, for blob shadows.
    static std::shared_ptr<Texture2D> ShadowSpot();
};

}  // namespace engine
