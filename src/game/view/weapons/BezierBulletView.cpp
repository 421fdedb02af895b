/*
 * Flies a saw blade by tweens in place of physics velocity and counts its voxel contacts down to
 * the drop. Init lets the base set up the shot, then makes the body kinematic and starts two
 * blended moves. The base's trigger handling calls OnEntered for voxels; touching anything else
 * ends the blade at once, whatever the count.
 */
#include "game/view/weapons/BezierBulletView.h"

#include "engine/core/Random.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "game/configs/SawParams.h"
#include "game/view/VoxelView.h"
#include "game/view/weapons/RotateObject.h"

namespace Morvane::View {

void BezierBulletView::Init(const Configs::WeaponParams* weaponParams, float damage, engine::Vector3 start,
                            engine::Vector3 destination, WeaponType weaponType,
                            std::shared_ptr<const Configs::WeaponConfig> weaponConfig) {
    BulletView::Init(weaponParams, damage, start, destination, weaponType, std::move(weaponConfig));
    auto* saw = dynamic_cast<const Configs::SawParams*>(weaponParams);
    // A saw row with VoxelsBreak 3 allows 6 contacts.
    _countContacts = saw ? 2 * saw->VoxelsBreak : 1;
    engine::Vector3 side =
        engine::Random::Range(0, 100) <= 50 ? engine::Vector3::right() : engine::Vector3::left();
    engine::Vector3 delta = destination - start;
    engine::Vector3 aim = delta.magnitude() < 1e-5f ? engine::Vector3::zero() : delta.normalized();
    // The base has just given the body a straight velocity; it is cancelled here so that only the
    // tweens move the blade.
    if (_rigidbody) {
        _rigidbody->SetVelocity(engine::Vector3::zero());
        _rigidbody->SetPosition(start);
        _rigidbody->SetIsKinematic(true);
    }
    auto* t = GetTransform();
    engine::Ref<BezierBulletView> self(this);
    engine::Tweens::BlendableMoveBy(t, aim * PATH_LENGTH, PATH_DURATION)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            // Whatever is left of a blade that cut nothing on its way goes away here.
            if (self && !self->_finished) Destroy(self->GetGameObject());
        });
    // Blendable moves add up: after 5 s the blade is 50 units along its aim and 1.5 to the side,
    // and after 10 s the swerve is back to zero.
    engine::Tweens::BlendableMoveBy(t, side * SWERVE, SWERVE_DURATION).SetLoops(2, engine::LoopType::Yoyo);
}

void BezierBulletView::OnEntered(VoxelView* voxelView) {
    _countContacts -= 1;
    if (_countContacts <= 0) {
        FinishContact(10, 50);
        for (auto* spinner : GetComponentsInChildren<RotateObject>(true)) spinner->SetEnabled(false);
    }
    // Runs after the count, so the last allowed contact still deals its damage.
    voxelView->SetDamage(_damage, _weaponType);
}

}  // namespace Morvane::View
