#pragma once

namespace Morvane {

/// Names a weapon, the dice that drives it and the killer of a voxel (Unknown for a collapse).
enum class WeaponType : int { Unknown = 0, Machinegun = 1, Saw = 2, Laser = 3, Rocket = 4 };

}  // namespace Morvane
