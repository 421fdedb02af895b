/*
 * Runs a projectile from launch to removal. Init sets position and velocity, and a trigger contact
 * goes to OnEntered for a voxel or straight to FinishContact for anything else. FinishContact
 * destroys the object or turns it into a falling body that DropAway shrinks. Detonate is the other
 * ending: it damages an area and leaves removal to FadeBlast. Both endings set _finished first,
 * which is what shuts out further contacts.
 */
#include "game/view/weapons/BulletView.h"

#include <algorithm>
#include <set>

#include "engine/core/Haptics.h"
#include "engine/core/Random.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/logic/Voxel.h"
#include "game/view/CameraShake.h"
#include "game/view/GameLayers.h"
#include "game/view/VoxelView.h"

namespace Morvane::View {

void BulletView::Init(const Configs::WeaponParams* weaponParams, float damage, engine::Vector3 start,
                      engine::Vector3 destination, WeaponType weaponType,
                      std::shared_ptr<const Configs::WeaponConfig> weaponConfig) {
    _weaponParams = weaponParams;
    _weaponConfig = std::move(weaponConfig);
    _damage = damage;
    _weaponType = weaponType;
    _finished = false;
    GetTransform()->SetPosition(start);
    engine::Vector3 delta = destination - start;
    // A near-zero distance has no usable direction, so such a projectile gets no velocity and its
    // view is not turned.
    bool standing = delta.magnitude() < 1e-5f;
    if (_rigidbody) {
        _rigidbody->SetPosition(start);
        // For an offset of (0, 3, 4), length 5, the velocity is (0, 9, 12).
        _rigidbody->SetVelocity(standing ? engine::Vector3::zero() : delta.normalized() * SPEED);
    }
    if (_view && !standing) _view->LookAt(destination);
}

void BulletView::SetRadius(float radius) {
    if (auto* sphere = GetComponentInChildren<engine::SphereCollider>(true)) sphere->SetRadius(radius * 0.5f);
}

void BulletView::OnTriggerEnter(engine::Collider* other) {
    if (_finished) return;
    if (VoxelView* voxelView = VoxelView::FromCollider(other))
        OnEntered(voxelView);
    else
        FinishContact(15, 10);
}

void BulletView::OnEntered(VoxelView* voxelView) {
    voxelView->SetDamage(_damage, _weaponType);
    FinishContact(15, 10);
}

// Has three outcomes: immediate destruction with _needDestroy, shrinking on the spot without a
// rigidbody, or a physical drop.
void BulletView::FinishContact(float powerForce, float powerRotate) {
    using engine::Random;
    _finished = true;
    if (_needDestroy) {
        Destroy(GetGameObject());
        return;
    }
    if (_trail) _trail->SetActive(false);
    if (!_rigidbody) {
        StartCoroutine(DropAway());
        return;
    }
    _rigidbody->SetVelocity(engine::Vector3::zero());
    auto* bodyObject = _rigidbody->GetGameObject();
    bodyObject->SetLayer(GameLayers::DROP);
    // A kinematic body, such as the saw blade's, ignores forces, so this has to come before the
    // push below.
    if (_resetPhysic) {
        _rigidbody->SetUseGravity(true);
        _rigidbody->SetIsKinematic(false);
    }
    // A path tween still running on the body would keep dragging it along while it falls.
    engine::Tweens::Kill(_rigidbody->GetTransform());
    // The colliders turn from triggers into solid ones, so they take the body's drop layer first.
    for (auto* collider : bodyObject->GetComponentsInChildren<engine::Collider>(true)) {
        collider->GetGameObject()->SetLayer(bodyObject->Layer());
        collider->SetIsTrigger(false);
    }
    // With powerForce 15 the push is within ±75 on x and y and between -105 and -75 on z.
    _rigidbody->AddForce({Random::Range(-5.0f, 5.0f) * powerForce, Random::Range(-5.0f, 5.0f) * powerForce,
                          Random::Range(-7.0f, -5.0f) * powerForce});
    _rigidbody->AddRelativeTorque({Random::Range(-1.0f, 1.0f) * powerRotate,
                                   Random::Range(-1.0f, 1.0f) * powerRotate,
                                   Random::Range(-1.0f, 1.0f) * powerRotate});
    StartCoroutine(DropAway());
}

engine::Routine<> BulletView::DropAway() {
    co_await engine::WaitForSeconds{DROP_SHRINK_DELAY};
    engine::Tweens::Scale(GetTransform(), 0.0f, DROP_SHRINK_DURATION);
    co_await engine::WaitForSeconds{DROP_SHRINK_DURATION};
    Destroy(GetGameObject());
}

// Without a sphere collider nothing is damaged and the radius stays 0, but the pulse, the shake
// and the removal still happen.
void BulletView::Detonate() {
    _finished = true;
    auto* sphere = GetComponentInChildren<engine::SphereCollider>(true);
    float radius = 0;
    if (sphere) {
        engine::Vector3 scale = sphere->GetTransform()->LossyScale();
        // The largest absolute axis scale counts: radius 0.5 under scale (2, 1, -4) reaches 2
        // units.
        radius = sphere->Radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        engine::Vector3 center = sphere->GetTransform()->TransformPoint(sphere->Center());
        // Each voxel once, however many of its colliders the sphere reaches.
        std::set<Logic::Voxel*> damaged;
        // Targets are gathered before any damage is dealt, so the effects of one hit cannot
        // disturb the search. The shared pointers keep the voxels alive until the loop is done.
        std::vector<std::shared_ptr<Logic::Voxel>> targets;
        for (auto* collider :
             engine::Physics::OverlapSphere(center, radius, GameLayers::Mask(GameLayers::VOXEL)))
            if (auto* view = VoxelView::FromCollider(collider))
                if (damaged.insert(view->Voxel().get()).second) targets.push_back(view->Voxel());
        for (const auto& voxel : targets) voxel->SetDamage(_damage, _weaponType);
    }
    engine::Haptics::Pulse(engine::Haptics::BLAST);
    CameraShake::Blast(radius);
    StartCoroutine(FadeBlast(radius));
}

// For radius 2 the flash starts at scale 1.2 and grows to 4 within 0.24 s, while the fade takes
// the full 0.4 s.
engine::Routine<> BulletView::FadeBlast(float radius) {
    if (_flash) {
        float diameter = radius * 2;
        _flash->SetLocalScale(engine::Vector3::one() * (diameter * 0.3f));
        engine::Tweens::Scale(_flash, diameter, BLAST_LIFETIME * 0.6f);
        if (auto* mesh = _flash->GetGameObject()->GetComponent<engine::MeshRenderer>())
            if (const auto& material = mesh->GetMaterial())
                engine::Tweens::Fade(material.get(), 0.0f, BLAST_LIFETIME).SetTarget(this);
    }
    co_await engine::WaitForSeconds{BLAST_LIFETIME};
    Destroy(GetGameObject());
}

}  // namespace Morvane::View
