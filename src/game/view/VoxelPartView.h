#pragma once

#include <memory>

#include "engine/core/tween/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pooling/PoolableObject.h"

namespace Morvane::Configs {
class VoxelConfig;
}

namespace Morvane::View {

/// One debris piece of a voxel: pops up, lands, shrinks away and goes back to its pool. A piece
/// that never lands (it fell past the ground) goes back after its lifetime cap all the same.
class VoxelPartView : public PoolingSystem::PoolableObject {
  public:
    static constexpr float SHRINK_DELAY = 0.8f;     // seconds from landing to shrinking
    static constexpr float SHRINK_DURATION = 0.3f;  // seconds
    static constexpr float JITTER = 0.2f;           // world units on each axis

    /// Fresh state and the look of `voxelConfig`'s debris; one landing to wait for. Keeps the scale.
    void Init(const Configs::VoxelConfig* voxelConfig);
    /// Throws the piece up and towards the player; `powerZ` scales the throw along -Z.
    void Show(float powerZ);
    /// Seconds a shown piece lives at most, shrinking included.
    void SetLifetimeCap(float seconds) { _lifetimeCap = seconds; }
    bool IsShown() const { return _shown; }

    void OnSpawn() override;
    void OnDespawn() override;

    // Set by the template.
    engine::MeshRenderer* _meshRenderer = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;

  protected:
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    void Shrink();
    void Finish();

    int _leftCountContacts = 0;
    float _lifetimeCap = 3;
    float _age = 0;
    float _landedAt = -1;  // age at the first landing; negative until then
    bool _shown = false;
    bool _shrinking = false;
    engine::Tween _shrink;
};

}  // namespace Morvane::View
