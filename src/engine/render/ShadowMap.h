#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"

namespace engine {

class Camera;
class ShaderProgram;

/// Where the main light's shadow map lies: an orthographic box along the light's +Z around what
/// a camera sees up to a distance.
struct ShadowFrustum {
    /// World to the map's clip space (-1..1 on each axis).
    Matrix4x4 viewProjection;
    /// World units per texel across the map (the larger of its two sides').
    float texel = 0;
};

/// The box for a `size` texel map seen from `lightRotation` around `camera`'s view up to `distance`.
/// Its sides are rounded up to whole STEP units and its corner is snapped to whole texels, so a
/// camera that moves shifts the map by whole texels and the shadows' edges do not crawl; a camera
/// that turns a little keeps the box's size.
ShadowFrustum FitShadowFrustum(const Camera& camera, Quaternion lightRotation, float distance, int size);

/// The depth texture the lit shaders sample and the pass that fills it. Needs a current GL 3.3
/// (or WebGL2) context; every GL object is freed with it.
class ShadowMap {
  public:
    /// World units the box's sides are rounded up to.
    static constexpr float STEP = 2;
    /// World units behind the view (towards the light) whose casters still reach it.
    static constexpr float CASTER_REACH = 40;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Compiles the depth program under `shaderHeader`; false with the reason.
    bool Init(const std::string& shaderHeader, std::string& error);
    /// Renders depth into the map (made or remade at `size` texels) with `drawCasters`, which draws
    /// the casters' instanced batches with the program it is given (uViewProj is set). Leaves the
    /// default framebuffer bound and the viewport to the caller.
    void Render(int size, const Matrix4x4& viewProjection,
                const std::function<void(ShaderProgram&)>& drawCasters);
    /// The depth texture, set up for comparison (sampler2DShadow); 0 before the first Render.
    unsigned Texture() const;
    int Size() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
