#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {
class VoxelConfig;
}

namespace Morvane::Logic {

class IVoxelView;

/// One cell of a wall: health, damage, and a pending collapse counted down by its presentation.
/// Create with std::make_shared (a death reports the voxel itself).
class Voxel : public std::enable_shared_from_this<Voxel> {
  public:
    explicit Voxel(std::shared_ptr<Configs::VoxelConfig> config);

    const std::shared_ptr<Configs::VoxelConfig>& Config() const { return _config; }
    float Health() const { return _health; }
    bool IsAlive() const { return _health > 0; }
    IVoxelView* View() const { return _view; }
    /// World position of the view; zero without one.
    engine::Vector3 Position() const;
    bool NeedDestroy() const { return _needDestroy; }
    /// Seconds left until a pending collapse.
    float DestroyDelay() const { return _destroyDelay; }

    /// Not owned. The view calls SetView(nullptr) in its Clear() (destroyed or returned to its pool);
    /// without a view the voxel still takes damage, collapses and pays, from no position on screen.
    void SetView(IVoxelView* view) { _view = view; }
    /// A dead voxel ignores further damage, so it dies once.
    void SetDamage(float damage, WeaponType fromWeapon);
    /// Counts a pending collapse down by the frame time; at 0 the voxel dies with WeaponType::Unknown.
    void Update(float deltaTime);
    void DestroyWithDelay(float delay);

    /// (weapon, remaining health ÷ starting health) while the voxel survives a hit.
    engine::Event<WeaponType, float> OnDamaged;
    engine::Event<const std::shared_ptr<Voxel>&, WeaponType> OnDead;

  private:
    std::shared_ptr<Configs::VoxelConfig> _config;
    IVoxelView* _view = nullptr;
    float _health = 0;
    bool _needDestroy = false;
    float _destroyDelay = 0;
};

}  // namespace Morvane::Logic
