#pragma once

#include <memory>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pooling/Pool.h"
#include "game/view/VoxelPartView.h"

namespace Morvane::View {

/// The scene's one owner of debris pieces: a pool that every voxel view draws from. Pieces live
/// in the scene, not under the voxel that threw them, so a voxel view going back to its pool never
/// takes flying pieces with it, and every piece returns here within its lifetime cap. It also
/// throws the sparks of hits and the dust of collapses, from one particle system each.
class DebrisContainer : public engine::Component {
  public:
    /// Prepares `poolSize` parked pieces; the pool grows when they run out.
    void Init(engine::Prefab<VoxelPartView> prefab, int poolSize, float lifetimeCap);
    /// A piece taken from the pool (active, not yet shown); null before Init.
    VoxelPartView* Take();
    /// A burst of sparks in `color` out of `at`, back towards the shooter (-z): a hit.
    void Sparks(engine::Vector3 at, engine::Color color);
    /// A cloud of dust rising along `width` world units of ground centred on `at`: a collapse.
    void Dust(engine::Vector3 at, float width);
    /// The bursts' particles in the air.
    int EffectParticles() const;
    float LifetimeCap() const { return _lifetimeCap; }
    size_t FreeCount() const { return _pool ? _pool->FreeCount() : 0; }

  private:
    std::unique_ptr<PoolingSystem::Pool<VoxelPartView>> _pool;
    float _lifetimeCap = 3;
    engine::ParticleSystem* _sparks = nullptr;
    engine::ParticleSystem* _dust = nullptr;
};

}  // namespace Morvane::View
