#pragma once

#include "game/view/weapons/BulletView.h"

namespace Morvane::View {

/// The saw blade: cuts through the wall on a shallow curve at 10 units a second, damaging every voxel
/// it touches, and drops after 2 × VoxelsBreak contacts (1 without a saw row). A blade that reaches
/// the end of its path untouched is destroyed.
class BezierBulletView : public BulletView {
  public:
    static constexpr float PATH_LENGTH = 100;    // units along the aim
    static constexpr float PATH_DURATION = 10;   // seconds
    static constexpr float SWERVE = 1.5f;        // units sideways
    static constexpr float SWERVE_DURATION = 5;  // seconds, one way

    void Init(const Configs::WeaponParams* weaponParams, float damage, engine::Vector3 start,
              engine::Vector3 destination, WeaponType weaponType,
              std::shared_ptr<const Configs::WeaponConfig> weaponConfig = nullptr) override;
    int ContactsLeft() const { return _countContacts; }

  protected:
    void OnEntered(VoxelView* voxelView) override;

  private:
    int _countContacts = 1;
};

}  // namespace Morvane::View
