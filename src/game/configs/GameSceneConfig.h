#pragma once

#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace Morvane::Configs {

/// What every game scene tunes alike: camera, light, where the player and the walls stand, pools and
/// screen prices. Distances in world units, angles in degrees, times in seconds.
class GameSceneConfig {
  public:
    virtual ~GameSceneConfig() = default;

    /// The camera rides with the player: offset and Euler angles relative to it. The offset is where
    /// the framing starts; the camera moves from there to the nearest place that shows the whole wall
    /// and the player's board between the margins below.
    engine::Vector3 CameraOffset{0, 9, -7.5f};
    engine::Vector3 CameraAngles{38, 0, 0};
    float CameraFieldOfView = 70;
    /// Shares of the screen the framed level keeps clear for the screens: the top band of its height
    /// (the HUD), the bottom band, and a band of its width at either side (the experience bar).
    float CameraTopMargin = 0.15f;
    float CameraBottomMargin = 0.03f;
    float CameraSideMargin = 0.1f;
    engine::Color BackgroundColor{0.55f, 0.72f, 0.9f, 1};
    engine::Vector3 LightAngles{48, -55, 0};
    engine::Color LightColor{1, 0.97f, 0.9f, 1};
    float LightIntensity = 1;
    engine::Color AmbientColor{0.42f, 0.45f, 0.52f, 1};
    /// The light's shadows: "Map" (every mesh casts), "Blob" (soft spots under the dice, the machine
    /// and the debris, for devices that cannot afford the map) or "Off".
    std::string Shadows = "Map";
    /// Share of the light a shadow takes away, 0 to 1.
    float ShadowStrength = 0.75f;
    /// How far in front of the camera the map reaches, and its texels along a side.
    float ShadowDistance = 40;
    int ShadowMapSize = 2048;

    /// Where the player starts and where the first wall stands; the player drives along +z.
    engine::Vector3 PlayerStart{0, 0, 0};
    engine::Vector3 WallsOrigin{0, 0, 9};

    float DebrisLifetimeCap = 3;
    int DebrisPoolSize = 256;
    int VoxelPoolSize = 160;
    int FlyPoolSize = 12;
    int RerollPrice = 250;

    /// Pictures the screens draw, by sprite name (the pictures are registered at start); an empty
    /// name draws a plain colour.
    std::string CoinSprite;
    std::string XpSprite;
    std::string LevelSprite;
    std::string LockSprite;
    std::string SoundOnSprite;
    std::string SoundOffSprite;
    std::string PauseSprite;
    std::string ArrowSprite;
    std::string CheckSprite;
    /// A 9-sliced 96 x 96 picture with 24-pixel borders behind buttons, cards and panels.
    std::string PanelSprite;

    virtual void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    virtual void Validate(engine::AssetContext& context) const;

  protected:
    /// [x, y, z] of finite numbers; anything else keeps `value` and is reported.
    static engine::Vector3 ReadVector3(const engine::ordered_json& json, const char* field,
                                       engine::AssetContext& context, engine::Vector3 value);
    static engine::Vector2 ReadVector2(const engine::ordered_json& json, const char* field,
                                       engine::AssetContext& context, engine::Vector2 value);
    static bool Within(engine::Vector3 v, float limit);
    /// A sprite name as the screens use it: empty, or up to 64 letters, digits and underscores.
    static void CheckSpriteName(const std::string& name, const char* field, engine::AssetContext& context);
};

}  // namespace Morvane::Configs
