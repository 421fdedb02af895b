#pragma once

#include <memory>

#include "engine/core/math/Color.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {
class GameConfig;
class WeaponConfig;
}  // namespace Morvane::Configs

namespace Morvane::View {

class BulletView;
class DebrisContainer;
class VoxelPartView;
class VoxelView;
class WallView;
class WallsSpawnerView;
class WeaponView;
class WeaponsContainer;

/// The tunable look and sizes of walls, debris, weapons and projectiles; the scene's tuning file maps
/// onto it.
struct WorldTuning {
    /// Seconds a debris piece lives at most.
    float debrisLifetimeCap = 3;
    /// Debris pieces parked at scene start (a death throws up to GridSizeParts³ + 8).
    int debrisPoolSize = 256;
    /// Voxel views parked at scene start: the cells of the walls standing at once.
    int voxelPoolSize = 160;

    /// Top of the ground; the walls' bottom row stands on it at 0 when VoxelScale is 1.
    float groundHeight = -0.5f;
    float groundSize = 60;
    engine::Color groundColor{0.36f, 0.42f, 0.34f, 1};

    bool bulletNeedDestroy = true;  // machine-gun bullets vanish on contact instead of dropping
    bool sawNeedDestroy = false;    // a spent saw blade falls away
    engine::Color bulletColor{1.0f, 0.92f, 0.35f, 1};
    engine::Color sawColor{0.85f, 0.88f, 0.95f, 1};
    engine::Color rocketColor{1.0f, 0.45f, 0.2f, 1};
    engine::Color blastColor{1.0f, 0.7f, 0.25f, 0.55f};
    engine::Color beamColor{0.31f, 0.76f, 0.97f, 1};
    float beamWidth = 0.12f;
    float sawSpinSpeed = 900;  // degrees a second
};

/// A voxel view: a box collider on the voxel layer, one cube mesh in the "Voxel" shader with the
/// procedural crack stages, and a dust effect.
engine::Prefab<VoxelView> MakeVoxelTemplate(const WorldTuning& tuning);
/// A debris piece: a small dynamic box on the debris layer.
engine::Prefab<VoxelPartView> MakeDebrisTemplate(const WorldTuning& tuning);
engine::Prefab<WallView> MakeWallTemplate();

/// The scene's debris owner under `parent` (keep `parent` unscaled: pieces are sized in world units).
DebrisContainer* BuildDebrisContainer(engine::Transform* parent, const WorldTuning& tuning);
/// The walls spawner view with its voxel pool, and beside it (under the same parent) the debris
/// container it throws pieces from. Bind it with Init(level's WallsSpawner).
WallsSpawnerView* BuildWallsSpawnerView(engine::Transform* parent, const WorldTuning& tuning);

/// The projectile of a weapon kind; an empty template for the laser (its beam is part of its view).
engine::Prefab<BulletView> MakeBulletTemplate(WeaponType type, const WorldTuning& tuning);
/// A weapon view for `config` of the class its kind needs; empty for a null config.
engine::Prefab<WeaponView> MakeWeaponTemplate(std::shared_ptr<Configs::WeaponConfig> config,
                                              const WorldTuning& tuning);
/// The weapons container with one template per weapon of `gameConfig`, in its order. Bind it with
/// Init(level's DicePlayer).
WeaponsContainer* BuildWeaponsContainer(engine::Transform* parent, const Configs::GameConfig& gameConfig,
                                        const WorldTuning& tuning);

/// A floor: a wide box collider on the ground layer whose top is at groundHeight, with a visible plane.
engine::GameObject* BuildGround(engine::Transform* parent, const WorldTuning& tuning);

}  // namespace Morvane::View
