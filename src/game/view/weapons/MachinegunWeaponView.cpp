/*
 * Moves the view to the firing point, launches at most one bullet through the base class's OnShoot
 * and then lasts one more frame.
 */
#include "game/view/weapons/MachinegunWeaponView.h"

#include "game/configs/MachinegunWeaponConfig.h"
#include "game/logic/Voxel.h"
#include "game/logic/Weapon.h"

namespace Morvane::View {

engine::Routine<> MachinegunWeaponView::Shoot(std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                              std::shared_ptr<Logic::Voxel> voxel) {
    return ShootRoutine(engine::Ref<MachinegunWeaponView>(this), std::move(weapon), from, std::move(voxel));
}

engine::Routine<> MachinegunWeaponView::ShootRoutine(engine::Ref<MachinegunWeaponView> self,
                                                     std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                                     std::shared_ptr<Logic::Voxel> voxel) {
    if (!self) co_return;
    self->GetTransform()->SetPosition(from);
    bool isMachinegun =
        weapon && dynamic_cast<const Configs::MachinegunWeaponConfig*>(weapon->Config().get()) != nullptr;
    // OnShoot launches with the weapon bound by Init, not with this parameter, and frees the view
    // afterwards. Since nothing here marks the view busy, the next shot in the same frame can take
    // it again.
    if (isMachinegun && voxel) self->WeaponView::OnShoot(voxel);
    co_await engine::NextFrame{};
}

}  // namespace Morvane::View
