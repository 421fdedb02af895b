#pragma once

#include <cmath>

#include "game/view/weapons/LaserBulletView.h"
#include "game/view/weapons/WeaponView.h"

namespace Morvane::View {

/// The laser: one ray cast a shot, then ticks spaced by DelayBetweenAttacks for about a second, each
/// damaging the first VoxelsBreak hits (1 without a laser row) by the configuration's Damage. Busy
/// for the whole shot. A tick damages only a voxel the ray found: a view that went back to its pool
/// or now shows another voxel is passed over.
class LaserWeaponView : public WeaponView {
  public:
    static constexpr float SHOT_DURATION = 1;  // seconds of ticks
    static constexpr float RAY_LENGTH = 50;
    static constexpr float MIN_TICK_DELAY = 0.05f;  // seconds; a smaller configured delay is raised to it

    engine::Routine<> Shoot(std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                            std::shared_ptr<Logic::Voxel> voxel) override;
    /// Where the last tick's first hit stood.
    engine::Vector3 ShootPosition() const { return _shootPosition; }
    /// Where the beam is drawn from: the turret's muzzle (the ray itself is cast from the shot's start).
    engine::Vector3 BeamStart() const;
    static float TickDelay(float configured) {
        return configured < MIN_TICK_DELAY ? MIN_TICK_DELAY : configured;
    }
    /// Seconds a whole shot's ticks take with `delay` (a tick delay) between them: its beam's time.
    static float BeamSeconds(float delay) { return std::ceil(SHOT_DURATION / delay - 1e-4f) * delay; }

    // Set by the template.
    LaserBulletView* _bulletView = nullptr;
    int _layerMask = 0;

  protected:
    void Awake() override;
    void OnShoot(const std::shared_ptr<Logic::Voxel>&) override {}

  private:
    static engine::Routine<> ShootRoutine(engine::Ref<LaserWeaponView> self, std::shared_ptr<Weapon> weapon,
                                          engine::Vector3 from, std::shared_ptr<Logic::Voxel> voxel);
    void HideBeam();

    engine::Vector3 _shootPosition;
};

}  // namespace Morvane::View
