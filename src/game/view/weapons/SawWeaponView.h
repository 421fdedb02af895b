#pragma once

#include "game/view/weapons/TriggerDetect.h"
#include "game/view/weapons/WeaponView.h"

namespace Morvane::View {

/// The saw's launcher; its own trigger keeps the voxels near it for the weapon's shoot event.
class SawWeaponView : public WeaponView {
  public:
    // Set by the template.
    TriggerDetect* _triggerDetect = nullptr;

  protected:
    /// Damages every voxel its trigger touches with the configuration's Damage.
    void OnShoot(const std::shared_ptr<Logic::Voxel>& voxel) override;
};

}  // namespace Morvane::View
