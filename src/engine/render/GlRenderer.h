#pragma once

#include <memory>
#include <string>

#include "engine/core/storage/Texture.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What the last frame cost.
struct RenderStats {
    /// GL draw calls of meshes, lines, particles, sprites and the UI.
    int DrawCalls = 0;
    /// Mesh instances drawn (one per renderer per camera).
    int Instances = 0;
    /// Instanced mesh batches drawn, in the shadow map's pass too.
    int Batches = 0;
    /// Cameras that filled the shadow map.
    int ShadowPasses = 0;
};

/// OpenGL 3.3 core renderer. Each enabled camera draws in increasing depth into its viewport,
/// cleared with its background colour: opaque meshes batched by mesh and draw-compatible material
/// (one instanced call per batch), lit by the main light with its shadow map (RenderSettings says
/// which shadows), then blob shadows, sprites, lines and particles blended. The canvases go on
/// top. GL objects for meshes and textures are made on first use and freed after their owner dies.
class GlRenderer final : public Renderer {
  public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// With a GL 3.3 core context current: compiles the shaders and makes the shared buffers.
    /// False with a message when the context is missing or too old, or a shader does not build.
    bool Init(std::string& error);
    void Render(int width, int height) override;
    /// The current framebuffer as RGBA8, top row first.
    Texture ReadPixels(int width, int height);

    const RenderStats& Stats() const;
    /// With instancing off every mesh renderer is its own draw call (for comparison and debugging).
    void SetInstancing(bool enabled);
    bool Instancing() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
