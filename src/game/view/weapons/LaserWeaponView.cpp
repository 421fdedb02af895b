/*
 * Fires a laser shot as a series of damage ticks on the hits of a single ray. ShootRoutine casts
 * once, remembers which voxel each view showed, then damages and waits in turn until the time is
 * up or no target is left. The view is busy from the cast to the end, and each exit with the view
 * still alive frees it. Damage can have wide effects, so `self` is tested again after each hit and
 * each wait.
 */
#include "game/view/weapons/LaserWeaponView.h"

#include <vector>

#include "engine/core/audio/Sound.h"
#include "engine/physics/Physics.h"
#include "game/configs/LaserParams.h"
#include "game/configs/WeaponConfig.h"
#include "game/logic/Voxel.h"
#include "game/logic/Weapon.h"
#include "game/view/VoxelView.h"
#include "game/view/weapons/TurretView.h"

namespace Morvane::View {

namespace {

/// One ray hit as it was when cast: the view and the voxel it showed then (both null for a hit on
/// anything but a voxel).
struct CastHit {
    engine::Ref<VoxelView> view;
    std::shared_ptr<Logic::Voxel> voxel;

    // Holding the voxel by shared pointer keeps its address from being reused, so equal pointers
    // really mean the same voxel.
    VoxelView* StillShowing() const {
        VoxelView* v = view.Get();
        return v && voxel && v->Voxel() == voxel ? v : nullptr;
    }
};

}  // namespace

void LaserWeaponView::Awake() {
    HideBeam();
}

engine::Vector3 LaserWeaponView::BeamStart() const {
    return _parts.turret ? _parts.turret->MuzzlePosition() : BulletSpawnPosition();
}

void LaserWeaponView::HideBeam() {
    if (_bulletView) _bulletView->Hide();
}

engine::Routine<> LaserWeaponView::Shoot(std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                         std::shared_ptr<Logic::Voxel> voxel) {
    return ShootRoutine(engine::Ref<LaserWeaponView>(this), std::move(weapon), from, std::move(voxel));
}

// Static, with the view passed as a Ref, so the routine can outlive the view and notice that it is
// gone.
engine::Routine<> LaserWeaponView::ShootRoutine(engine::Ref<LaserWeaponView> self,
                                                std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                                std::shared_ptr<Logic::Voxel> voxel) {
    if (!self) co_return;
    self->GetTransform()->SetPosition(from);
    // A shot without target or weapon still frees the view, so it is not left busy from before.
    if (!voxel || !weapon) {
        self->HideBeam();
        self->Free();
        co_return;
    }
    self->SetBusy();
    engine::Vector3 delta = voxel->Position() - from;
    engine::Vector3 direction = delta.magnitude() < 1e-5f ? engine::Vector3::zero() : delta.normalized();
    std::vector<CastHit> hits;
    for (const auto& hit : engine::Physics::RaycastAll(from, direction, RAY_LENGTH, self->_layerMask)) {
        CastHit cast;
        if (VoxelView* view = VoxelView::FromCollider(hit.collider)) {
            cast.view = view;
            cast.voxel = view->Voxel();
        }
        // Hits on other objects are stored too and use up a place: with perTick 2 and the hits
        // wall, A, B, only A is damaged.
        hits.push_back(std::move(cast));
    }
    const auto& config = weapon->Config();
    auto* laser = dynamic_cast<const Configs::LaserParams*>(weapon->CurrentParams());
    // Testing for a positive value before the cast keeps a negative VoxelsBreak from becoming a
    // huge count.
    size_t perTick = laser && laser->VoxelsBreak > 0 ? static_cast<size_t>(laser->VoxelsBreak) : 1;
    float delay = TickDelay(config ? config->DelayBetweenAttacks : 0);
    float damage = config ? static_cast<float>(config->Damage) : 0;
    if (self->_bulletView) self->_bulletView->Show();
    // The hum and the turret last as long as the ticks do, unless the beam goes out first.
    const uint32_t hum = engine::Sound::PlayFor(engine::Sound::LASER, BeamSeconds(delay));
    if (self->_parts.turret) self->_parts.turret->Fire(voxel->Position(), BeamSeconds(delay), true);
    // With a delay of 0.3 the remainder runs 0.7, 0.4, 0.1, -0.2, giving 4 ticks in 1.2 s, the
    // same time BeamSeconds gives the hum and turret.
    float remaining = SHOT_DURATION;
    for (;;) {
        bool any = false;
        for (size_t i = 0; i < hits.size() && i < perTick; ++i) {
            VoxelView* view = hits[i].StillShowing();
            if (!view) continue;
            // The beam points at the first hit still showing, so it moves on to the next one when
            // that voxel is gone.
            if (!any) {
                self->_shootPosition = view->GetPosition();
                if (self->_bulletView) self->_bulletView->Refresh(self->BeamStart(), self->_shootPosition);
                any = true;
            }
            hits[i].voxel->SetDamage(damage, self->_parts.weaponType);
            if (!self) break;
        }
        // A tick that found no target ends the shot early, without another wait.
        if (!self || !any) break;
        remaining -= delay;
        co_await engine::WaitForSeconds{delay};
        if (!self || remaining <= 0) break;
    }
    // Comes before the test of `self`, so the hum stops even when the view was destroyed during
    // the shot.
    engine::Sound::Stop(hum);
    if (!self) co_return;
    if (self->_parts.turret) self->_parts.turret->Sink();
    self->HideBeam();
    self->Free();
}

}  // namespace Morvane::View
