#pragma once

#include "engine/core/math/Color.h"
#include "game/configs/WeaponType.h"

namespace engine {
class Transform;
}

namespace Morvane::View {

class TurretView;
struct WorldTuning;

/// How each weapon kind looks beyond its projectile.
namespace WeaponLooks {

/// World units from the turret's foot (the firing dice's top) to the dice's centre, where shots start.
constexpr float TURRET_FOOT = 0.47f;

/// The colour of what a `type` fires (its projectile's, its beam's), for its turret and flashes.
engine::Color FlashColor(WeaponType type, const WorldTuning& tuning);
/// The turret of a `type` under `parent` (the weapon view), standing TURRET_FOOT above it:
/// twin barrels for the machine gun, an upright blade for the saw, an emitter with a lens for the
/// laser, a pod of four tubes for the rocket.
TurretView* BuildTurret(WeaponType type, engine::Transform* parent, const WorldTuning& tuning);

}  // namespace WeaponLooks

}  // namespace Morvane::View
