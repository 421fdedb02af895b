#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/math/Vector.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {
class VoxelConfig;
}

namespace Morvane::Logic {

class IVoxelView;
class Wall;

/// One cell of a wall: health, damage, and a pending collapse counted down by its presentation.
/// In a wall only the lowest pending voxel above each death (and a bottom voxel let go by the one
/// above it) counts down: the death of the one below gives every voxel above it a new delay before
/// its own runs out, as long as a frame is shorter than Wall::COLLAPSE_STEP.
/// Create with std::make_shared (a death reports the voxel itself).
class Voxel : public std::enable_shared_from_this<Voxel> {
  public:
    explicit Voxel(std::shared_ptr<Configs::VoxelConfig> config);

    const std::shared_ptr<Configs::VoxelConfig>& Config() const { return _config; }
    float Health() const { return _health; }
    bool IsAlive() const { return _health > 0; }
    IVoxelView* View() const { return _view.Get(); }
    /// World position of the view; zero without one.
    engine::Vector3 Position() const;
    bool NeedDestroy() const { return _needDestroy; }
    /// Seconds left until a pending collapse. A voxel of a wall waiting behind a lower pending one
    /// reports the delay the wall gives it, counted from the death below.
    float DestroyDelay() const;
    /// Whether Update counts this voxel's collapse down.
    bool IsCountingDown() const { return _countingDown; }

    /// The view binds itself here (engine::ScopedLink) and is unbound when it goes or is pooled;
    /// without a view the voxel still takes damage, collapses and pays, from no position on screen.
    engine::BackLink<IVoxelView>& ViewLink() { return _view; }
    /// A dead voxel ignores further damage, so it dies once.
    void SetDamage(float damage, WeaponType fromWeapon);
    /// Counts a collapse down by the frame time; at 0 the voxel dies with WeaponType::Unknown.
    /// Does nothing while the voxel is not counting down.
    void Update(float deltaTime);
    /// The same count as Update, without the collapse: for a frame the voxel would have been counted
    /// in after it started counting. A count that reaches 0 collapses at the next Update.
    void CatchUp(float deltaTime);
    void DestroyWithDelay(float delay);

    /// (weapon, remaining health ÷ starting health) while the voxel survives a hit.
    engine::Event<WeaponType, float> OnDamaged;
    engine::Event<const std::shared_ptr<Voxel>&, WeaponType> OnDead;
    /// True each time the voxel starts counting a delay down (a new one too), false when it stops.
    engine::Event<bool> OnCountingDown;

  private:
    friend class Wall;
    void StopCountingDown();

    std::shared_ptr<Configs::VoxelConfig> _config;
    engine::BackLink<IVoxelView> _view;
    float _health = 0;
    bool _needDestroy = false;
    float _destroyDelay = 0;
    bool _countingDown = false;
    const Wall* _wall = nullptr;  // set while the wall listens; it answers for a waiting voxel
    int _cell = 0;
};

}  // namespace Morvane::Logic
