#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Prefab.h"
#include "game/configs/WeaponType.h"
#include "game/view/weapons/WeaponView.h"

namespace Morvane::Logic {
class DicePlayer;
class Voxel;
}  // namespace Morvane::Logic

namespace Morvane::View {

/// Hands out weapon views to the Dice player's shots: a free view of the shot's weapon kind, or a
/// new one when every view of that kind is busy.
class WeaponsContainer : public engine::Component {
  public:
    /// Becomes the player's shoot method (for every dice, now and later) and makes one view per
    /// template. The player is not kept.
    void Init(Logic::DicePlayer* player);
    /// Replaces the views with `count` of each template.
    void InitWeapons(int count);
    /// The first free view of `type`, else a new one; null when no template has that type.
    WeaponView* GetWeapon(WeaponType type);
    /// One projectile's part of the shot on a view of the weapon's kind; one frame when there is none.
    engine::Routine<> ShootLogic(std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                 std::shared_ptr<Logic::Voxel> voxel);
    /// Views of `type` made so far.
    size_t CountOf(WeaponType type) const;

    // Set by the template.
    std::vector<engine::Prefab<WeaponView>> _weaponsPrefabs;

  private:
    static engine::Routine<> ShootRoutine(engine::Ref<WeaponsContainer> self, std::shared_ptr<Weapon> weapon,
                                          engine::Vector3 from, std::shared_ptr<Logic::Voxel> voxel);
    WeaponView* Add(const engine::Prefab<WeaponView>& prefab);

    std::map<WeaponType, std::vector<engine::Ref<WeaponView>>> _weapons;
    /// The first template of each kind, learnt from its copies (a template's kind shows only on a copy).
    std::map<WeaponType, engine::Prefab<WeaponView>> _templateOf;
};

}  // namespace Morvane::View
