#pragma once

#include "engine/core/Ref.h"
#include "game/view/weapons/BulletView.h"

namespace Morvane::View {

/// A rocket: on its first voxel contact it releases its blast, a projectile of its own that
/// damages every voxel in its sphere (radius RocketParams.Radius × 0.5) once, and vanishes. The
/// rocket itself does not damage the voxel it touched.
class RocketBulletView : public BulletView {
  public:
    // Set by the template: an inactive child.
    engine::Ref<BulletView> _damageBullet;

  protected:
    void Awake() override;
    void OnEntered(VoxelView* voxelView) override;
};

}  // namespace Morvane::View
