#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace Morvane::Configs {
class WeaponConfig;
class WeaponParams;
}  // namespace Morvane::Configs

namespace Morvane::Logic {
class Voxel;
class Wall;
}  // namespace Morvane::Logic

namespace Morvane {

class IWeaponView;
class Weapon;

/// The presentation of one projectile's part of a shot: (weapon, start position, target or null).
/// The returned routine ends when that projectile's part is over.
using ShootMethod =
    std::function<engine::Routine<>(std::shared_ptr<Weapon>, engine::Vector3, std::shared_ptr<Logic::Voxel>)>;

/// A weapon's rules: the parameter row chosen by the dice value, the damage of one projectile, and
/// the targets of a shot. Create with std::make_shared (a running shot keeps its weapon alive).
class Weapon : public std::enable_shared_from_this<Weapon> {
  public:
    /// Starts on the row for dice value 1.
    explicit Weapon(std::shared_ptr<Configs::WeaponConfig> config);

    const std::shared_ptr<Configs::WeaponConfig>& Config() const { return _config; }
    /// The row chosen by the last dice value; null when the configuration has no rows.
    const Configs::WeaponParams* CurrentParams() const { return _weaponParams; }
    /// Damage one projectile carries: BaseDamage plus the row's AddedDamage.
    float Damage() const;
    /// World point the bound view's projectiles leave from; zero without a view.
    engine::Vector3 BulletSpawnPosition() const;
    IWeaponView* View() const { return _view.Get(); }

    /// The view binds itself here (engine::ScopedLink) and is unbound when it goes or is pooled;
    /// without a view projectiles start from the origin.
    engine::BackLink<IWeaponView>& ViewLink() { return _view; }
    void SetDiceNumber(int diceNumber);
    /// Fires CountBullets projectiles (1 without a row) one after another, each at a freshly picked
    /// target, waiting for each projectile's routine before the next.
    engine::Routine<> Shoot(engine::Vector3 position, std::shared_ptr<Logic::Wall> wall,
                            ShootMethod shootMethod);
    /// A uniformly random living voxel above the bottom row; null when there is none.
    static std::shared_ptr<Logic::Voxel> PickTarget(const Logic::Wall* wall);

    /// Kept for the weapon views; no rule raises it, shots reach the views through the shoot method.
    engine::Event<const std::shared_ptr<Logic::Voxel>&> OnShoot;

  private:
    static engine::Routine<> ShootRoutine(std::shared_ptr<Weapon> self, engine::Vector3 position,
                                          std::shared_ptr<Logic::Wall> wall, ShootMethod shootMethod);

    std::shared_ptr<Configs::WeaponConfig> _config;
    engine::BackLink<IWeaponView> _view;
    const Configs::WeaponParams* _weaponParams = nullptr;
};

}  // namespace Morvane
