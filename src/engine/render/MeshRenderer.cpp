/*
 * Tracks whether a renderer's material is shared or its own, so that GetMaterial copies a shared
 * one once and then hands out that copy until another material is assigned.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    _material = std::move(m);
    _ownsMaterial = false;
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
    if (_material && !_ownsMaterial) {
        _material = Material::Copy(*_material);
        _ownsMaterial = true;
    }
    return _material;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    _material = std::move(m);
    _ownsMaterial = _material != nullptr;
}

void MeshRenderer::OnEnable() {
    RenderRegistry<MeshRenderer>::Add(this, _registrySlot);
}
void MeshRenderer::OnDisable() {
    RenderRegistry<MeshRenderer>::Remove(_registrySlot);
}
void MeshRenderer::OnDestroy() {
    // Does nothing when OnDisable has already run, because Remove leaves the slot at NONE.
    RenderRegistry<MeshRenderer>::Remove(_registrySlot);
}

}  // namespace engine
