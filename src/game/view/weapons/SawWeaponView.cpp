/*
 * Damages the voxels in the saw's trigger directly, with no projectile; the event's own voxel is
 * ignored, so it is hit only if the trigger touches it.
 */
#include "game/view/weapons/SawWeaponView.h"

#include "game/configs/WeaponConfig.h"
#include "game/logic/Voxel.h"

namespace Morvane::View {

void SawWeaponView::OnShoot(const std::shared_ptr<Logic::Voxel>&) {
    if (!_triggerDetect || !_parts.config) return;
    const auto voxels = _triggerDetect->Voxels();  // a death may change the list
    for (const auto& voxel : voxels)
        if (voxel) voxel->SetDamage(static_cast<float>(_parts.config->Damage), _parts.weaponType);
}

}  // namespace Morvane::View
