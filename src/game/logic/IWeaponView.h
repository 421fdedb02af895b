#pragma once

#include <memory>

#include "engine/core/math/Vector.h"

namespace Morvane {

class Weapon;

/// A weapon's presentation: bound to its weapon by Init, and the point its projectiles leave from.
class IWeaponView {
  public:
    virtual ~IWeaponView() = default;
    /// Binds the view; the view is expected to bind its link into weapon->ViewLink().
    virtual void Init(std::shared_ptr<Weapon> weapon) = 0;
    virtual engine::Vector3 BulletSpawnPosition() const = 0;
};

}  // namespace Morvane
