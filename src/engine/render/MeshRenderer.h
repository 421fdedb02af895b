#pragma once

#include <memory>

#include "engine/core/scene/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

/// Draws a mesh with a material at its transform. Renderers that share a mesh and draw-compatible
/// materials are drawn together in one instanced call.
class MeshRenderer : public Component {
  public:
    /// Enabled renderers on active objects.
    static const std::vector<MeshRenderer*>& All() { return RenderRegistry<MeshRenderer>::All(); }

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    /// The material as assigned, possibly shared with other renderers; changing it changes them all.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    /// This renderer's own material: on first use a copy of the shared one is made and assigned,
    /// so changes stay on this renderer. Null when there is no material at all.
    const std::shared_ptr<Material>& GetMaterial();
    /// Assigns `m` as this renderer's own material (no copy is made later).
    void SetMaterial(std::shared_ptr<Material> m);
    /// Whether the current material is this renderer's own copy.
    bool HasOwnMaterial() const { return _ownsMaterial; }
    /// Whether the mesh casts into the shadow map (on by default; glows and flashes turn it off).
    /// Unlit meshes drawn see-through never cast.
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class RenderRegistry<MeshRenderer>;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    bool _castShadows = true;
    size_t _registrySlot = RenderRegistry<MeshRenderer>::NONE;
};

}  // namespace engine
