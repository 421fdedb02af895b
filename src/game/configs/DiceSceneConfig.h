#pragma once

#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace Morvane::Configs {

/// The Dice scene's tunable fields: camera, light, where things stand, timings and which dice view
/// plays. Distances in world units, angles in degrees, times in seconds.
class DiceSceneConfig {
  public:
    static constexpr const char* PATH = "dice/scene/DiceScene";

    /// The camera rides with the player: offset and Euler angles relative to it.
    engine::Vector3 CameraOffset{0, 9, -7.5f};
    engine::Vector3 CameraAngles{38, 0, 0};
    float CameraFieldOfView = 70;
    /// Walls up to this wide (world units) fit the view; the camera backs off along its offset for
    /// wider ones.
    float CameraFitWidth = 8;
    engine::Color BackgroundColor{0.55f, 0.72f, 0.9f, 1};
    engine::Vector3 LightAngles{50, -30, 0};
    engine::Color LightColor{1, 0.97f, 0.9f, 1};
    float LightIntensity = 1;
    engine::Color AmbientColor{0.42f, 0.45f, 0.52f, 1};

    /// Where the player starts and where the first wall stands; the player drives along +z.
    engine::Vector3 PlayerStart{0, 0, 0};
    engine::Vector3 WallsOrigin{0, 0, 9};

    /// "NonPhysic" (tweened hops) or "Physic" (thrown by the physics engine).
    std::string DiceView = "NonPhysic";
    float DiceAnimationDuration = 0.7f;
    engine::Vector2 CellSize{1.1f, 1.1f};

    float DebrisLifetimeCap = 3;
    int DebrisPoolSize = 256;
    int VoxelPoolSize = 160;
    int FlyPoolSize = 12;
    int RerollPrice = 250;

    bool PhysicDice() const { return DiceView == "Physic"; }

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs
