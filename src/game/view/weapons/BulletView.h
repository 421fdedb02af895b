#pragma once

#include <memory>

#include "engine/core/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/PoolableObject.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {
class WeaponConfig;
class WeaponParams;
}  // namespace Morvane::Configs

namespace Morvane::View {

class VoxelView;

/// A projectile: flies straight from the weapon to its target and damages the first voxel it
/// touches, then vanishes or falls away. Finished after its last allowed contact: later contacts,
/// even in the same physics step, do nothing. Instantiated per shot and destroyed, not pooled.
class BulletView : public PoolingSystem::PoolableObject {
  public:
    static constexpr float SPEED = 15;                // units per second
    static constexpr float DROP_SHRINK_DELAY = 1.5f;  // seconds from the contact
    static constexpr float DROP_SHRINK_DURATION = 0.5f;
    static constexpr float BLAST_LIFETIME = 0.4f;  // seconds a detonated blast stays visible

    /// Puts the projectile at `start` flying towards `destination` (standing when they coincide).
    /// `weaponConfig` keeps the row `weaponParams` points into alive while the projectile flies.
    virtual void Init(const Configs::WeaponParams* weaponParams, float damage, engine::Vector3 start,
                      engine::Vector3 destination, WeaponType weaponType,
                      std::shared_ptr<const Configs::WeaponConfig> weaponConfig = nullptr);
    /// The first sphere collider among the children gets radius × 0.5.
    void SetRadius(float radius);
    /// A blast: damages every voxel within its first sphere collider once (contacts add nothing),
    /// shows the flash and goes away after BLAST_LIFETIME.
    void Detonate();
    bool IsFinished() const { return _finished; }
    float Damage() const { return _damage; }

    // Set by the template.
    engine::Rigidbody* _rigidbody = nullptr;
    float _destroyDelay = 0;  // kept for content; the drop's timings are fixed
    bool _needDestroy = true;
    bool _resetPhysic = true;
    engine::GameObject* _trail = nullptr;
    engine::Transform* _view = nullptr;
    /// Grows and fades when the projectile detonates; optional.
    engine::Transform* _flash = nullptr;

  protected:
    virtual void OnEntered(VoxelView* voxelView);
    /// Ends the projectile: destroyed at once, or dropped on layer "Drop" with a push of
    /// `powerForce` and a spin of `powerRotate`, then shrunk and destroyed 2 s after the contact.
    void FinishContact(float powerForce, float powerRotate);
    void OnTriggerEnter(engine::Collider* other) override;

    const Configs::WeaponParams* _weaponParams = nullptr;
    float _damage = 0;
    WeaponType _weaponType = WeaponType::Unknown;
    bool _finished = false;
    std::shared_ptr<const Configs::WeaponConfig> _weaponConfig;

  private:
    engine::Routine<> DropAway();
    engine::Routine<> FadeBlast(float radius);
};

}  // namespace Morvane::View
