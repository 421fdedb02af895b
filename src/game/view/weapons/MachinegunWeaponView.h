#pragma once

#include "game/view/weapons/WeaponView.h"

namespace Morvane::View {

/// Fires one bullet a shot and is free again at once, so one view serves several shots a frame.
class MachinegunWeaponView : public WeaponView {
  public:
    engine::Routine<> Shoot(std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                            std::shared_ptr<Logic::Voxel> voxel) override;

  private:
    static engine::Routine<> ShootRoutine(engine::Ref<MachinegunWeaponView> self,
                                          std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                          std::shared_ptr<Logic::Voxel> voxel);
};

}  // namespace Morvane::View
