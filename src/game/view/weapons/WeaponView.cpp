/*
 * Ties a view to one weapon and launches its projectiles. Init has to run before a shot, because
 * Launch takes parameters and damage from the bound weapon. A shot then comes in one of two ways:
 * through the weapon's OnShoot event, or through Shoot, which holds the view busy for a frame. In
 * this class both lead to Launch, which makes the bullet, plays the sound and fires the turret.
 */
#include "game/view/weapons/WeaponView.h"

#include "engine/core/audio/Sound.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "game/configs/WeaponConfig.h"
#include "game/logic/Voxel.h"
#include "game/logic/Weapon.h"
#include "game/view/weapons/BulletView.h"
#include "game/view/weapons/TurretView.h"

namespace Morvane::View {

void WeaponView::Init(std::shared_ptr<Weapon> weapon) {
    // The old subscription and link go before the new ones are made; with a null weapon the view
    // stays unbound and free.
    Clear();
    Free();
    _weapon = std::move(weapon);
    if (!_weapon) return;
    _shootSubscription = _weapon->OnShoot.Subscribe(
        this, [this](const std::shared_ptr<Logic::Voxel>& voxel) { OnShoot(voxel); });
    _viewLink.Bind(_weapon->ViewLink());
}

void WeaponView::Clear() {
    _shootSubscription = {};
    _viewLink.Reset();
    _weapon.reset();
}

engine::Vector3 WeaponView::BulletSpawnPosition() const {
    return _parts.bulletSpawn ? _parts.bulletSpawn->Position() : GetTransform()->Position();
}

const char* WeaponView::SoundOf(WeaponType type) {
    switch (type) {
        case WeaponType::Machinegun:
            return engine::Sound::MACHINEGUN;
        case WeaponType::Saw:
            return engine::Sound::SAW;
        case WeaponType::Laser:
            return engine::Sound::LASER;
        case WeaponType::Rocket:
            return engine::Sound::ROCKET;
        default:
            return nullptr;
    }
}

BulletView* WeaponView::Launch(const std::shared_ptr<Logic::Voxel>& voxel) {
    if (!_weapon || !voxel || !_parts.bulletPrefab) return nullptr;
    BulletView* bullet = engine::Instantiate(_parts.bulletPrefab);
    if (!bullet) return nullptr;
    bullet->Init(_weapon->CurrentParams(), _weapon->Damage(), BulletSpawnPosition(), voxel->Position(),
                 _parts.weaponType, _weapon->Config());
    // Played only once a bullet exists, so a failed launch is silent.
    if (const char* sound = SoundOf(_parts.weaponType)) engine::Sound::Play(sound);
    if (_parts.turret) {
        _parts.turret->Fire(voxel->Position());
        // Only the look starts at the muzzle; the body flies from the spawn point as it always has.
        if (engine::Transform* look = bullet->_view) {
            look->SetPosition(_parts.turret->MuzzlePosition());
            // The target is local, so the look closes in on its moving parent instead of a fixed
            // point in the world.
            engine::Tweens::LocalMove(look, engine::Vector3::zero(), MUZZLE_JOIN);
        }
    }
    return bullet;
}

void WeaponView::OnShoot(const std::shared_ptr<Logic::Voxel>& voxel) {
    Launch(voxel);
    Free();
}

engine::Routine<> WeaponView::Shoot(std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                    std::shared_ptr<Logic::Voxel> voxel) {
    return BaseShoot(engine::Ref<WeaponView>(this), std::move(weapon), from, std::move(voxel));
}

engine::Routine<> WeaponView::BaseShoot(engine::Ref<WeaponView> self, std::shared_ptr<Weapon> weapon,
                                        engine::Vector3 from, std::shared_ptr<Logic::Voxel> voxel) {
    if (!self) co_return;
    self->SetBusy();
    // Launch may read the spawn point from this transform, so the move comes first.
    self->GetTransform()->SetPosition(from);
    if (weapon && voxel) self->Launch(voxel);
    co_await engine::NextFrame{};
    // The view may have been destroyed during the wait, so the Ref is checked again.
    if (self) self->Free();
}

}  // namespace Morvane::View
