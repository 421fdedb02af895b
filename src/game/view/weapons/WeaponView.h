#pragma once

#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Prefab.h"
#include "game/configs/WeaponType.h"
#include "game/logic/IWeaponView.h"

namespace Morvane::Configs {
class WeaponConfig;
}

namespace Morvane::Logic {
class Voxel;
}

namespace Morvane::View {

class BulletView;
class TurretView;

/// Where a weapon fires from and what it launches. Free between shots; a shot marks it busy, so two
/// shots never share a view (the machine gun frees itself as soon as its bullet is out).
class WeaponView : public engine::Component, public IWeaponView {
  public:
    /// Binds `weapon` (the previous weapon is let go) and marks the view free.
    void Init(std::shared_ptr<Weapon> weapon) override;
    /// One projectile's part of a shot from `from` at `voxel` (null: nothing is launched). Survives the
    /// view being destroyed midway: the routine then ends.
    virtual engine::Routine<> Shoot(std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                    std::shared_ptr<Logic::Voxel> voxel);
    /// Lets the weapon go: no subscription, no back-link.
    void Clear();

    const std::shared_ptr<Weapon>& GetWeapon() const { return _weapon; }
    engine::Vector3 BulletSpawnPosition() const override;
    const std::shared_ptr<Configs::WeaponConfig>& Config() const { return _parts.config; }
    WeaponType Type() const { return _parts.weaponType; }
    bool IsFree() const { return _isFree; }

    /// The effect name a shot of `type` plays; null for none.
    static const char* SoundOf(WeaponType type);
    /// Seconds a projectile's look takes to join its body from the turret's muzzle.
    static constexpr float MUZZLE_JOIN = 0.1f;

    /// What the template builds around the view.
    struct Parts {
        WeaponType weaponType = WeaponType::Unknown;
        engine::Prefab<BulletView> bulletPrefab;
        engine::Transform* bulletSpawn = nullptr;
        std::shared_ptr<Configs::WeaponConfig> config;
        /// Shows the shot; may be absent.
        TurretView* turret = nullptr;
    };
    /// Takes the parts whole; the template calls it once, before Init.
    void Setup(Parts parts) { _parts = std::move(parts); }
    TurretView* Turret() const { return _parts.turret; }

  protected:
    Parts _parts;

    void OnDestroy() override { Clear(); }
    /// Launches one projectile at `voxel` and marks the view free.
    virtual void OnShoot(const std::shared_ptr<Logic::Voxel>& voxel);
    void Free() { _isFree = true; }
    void SetBusy() { _isFree = false; }
    /// The projectile for the bound weapon's row and damage, at `voxel`; null without a template.
    /// The turret fires with it, and the projectile is seen leaving the turret's muzzle.
    BulletView* Launch(const std::shared_ptr<Logic::Voxel>& voxel);

  private:
    static engine::Routine<> BaseShoot(engine::Ref<WeaponView> self, std::shared_ptr<Weapon> weapon,
                                       engine::Vector3 from, std::shared_ptr<Logic::Voxel> voxel);

    std::shared_ptr<Weapon> _weapon;
    engine::ScopedLink<IWeaponView> _viewLink{this};
    engine::ScopedSubscription _shootSubscription;
    bool _isFree = true;
};

}  // namespace Morvane::View
