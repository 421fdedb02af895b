/*
 * Keeps the blast child inactive while the rocket flies, then hands it the rocket's parameters on
 * contact and destroys the rocket.
 */
#include "game/view/weapons/RocketBulletView.h"

#include "engine/core/scene/GameObject.h"
#include "game/configs/RocketParams.h"

namespace Morvane::View {

void RocketBulletView::Awake() {
    if (auto* blast = _damageBullet.Get()) blast->GetGameObject()->SetActive(false);
}

void RocketBulletView::OnEntered(VoxelView*) {
    BulletView* blast = _damageBullet.Get();
    if (!blast) return;
    // Cleared first, so a second contact returns above and cannot release the blast twice.
    _damageBullet = nullptr;
    _finished = true;
    engine::Vector3 here = GetTransform()->Position();
    // Taken out of the rocket before Destroy, which would otherwise remove the child too.
    blast->GetTransform()->SetParent(GetTransform()->Parent());
    blast->GetGameObject()->SetActive(true);
    blast->Init(_weaponParams, _damage, here, here, _weaponType, _weaponConfig);
    if (auto* rocket = dynamic_cast<const Configs::RocketParams*>(_weaponParams))
        blast->SetRadius(rocket->Radius);
    blast->Detonate();
    Destroy(GetGameObject());
}

}  // namespace Morvane::View
