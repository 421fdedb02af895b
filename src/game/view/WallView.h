#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "framework/injector/InjectField.h"
#include "framework/pooling/Pool.h"
#include "game/logic/IWallView.h"
#include "game/view/VoxelView.h"

namespace tamsel {
class ResourcesService;
}

namespace Morvane::Logic {
class Wall;
}

namespace Morvane::View {

class DebrisContainer;

/// One wall in the scene: a voxel view per cell, columns centred on the wall, row 0 at height 0.
/// It hands the wall the injected resources service, so the wall pays its rewards, and raises a
/// cloud of dust along its foot when the wall has come down.
class WallView : public engine::Component, public Logic::IWallView, public tamsel::IInjectable {
  public:
    void Init(std::shared_ptr<Logic::Wall> wall);
    const std::shared_ptr<Logic::Wall>& Wall() const { return _wall; }
    /// Lets the wall go (its back-link is cleared); the voxel views stay with their voxels.
    void Clear();
    /// Plays the hit sound at most once a frame for this wall.
    void PlayHitSound();

    engine::Vector3 GetPosition() const override { return GetTransform()->Position(); }
    void InjectFields() override;

    // Set by the walls spawner view; the pool outlives the walls it serves.
    PoolingSystem::Pool<VoxelView>* _voxelsPool = nullptr;
    engine::Ref<DebrisContainer> _partsPool;
    engine::Ref<tamsel::ResourcesService> _resourcesService;

  protected:
    void OnDestroy() override { Clear(); }

  private:
    void OnWallDown();

    std::shared_ptr<Logic::Wall> _wall;
    engine::ScopedLink<Logic::IWallView> _viewLink{this};
    engine::ScopedSubscription _deadSubscription;
    uint64_t _hitSoundFrame = UINT64_MAX;
};

}  // namespace Morvane::View
