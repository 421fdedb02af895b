/*
 * Builds the common parts of a game scene from its tuning values, and finds the configuration and
 * level they are measured by. The light, world, camera and screens builders can run independently,
 * and the only values they set outside their own objects are the static ones in RenderSettings.
 * WallCorners and BuildCamera belong together: the first turns the level's grid into points in the
 * player's space, the second hangs the camera under the player and has its framing component fit
 * such points.
 */
#include "app/GameSceneParts.h"

#include <algorithm>

#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/SaveBanner.h"
#include "framework/ui/UIService.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/GameSceneConfig.h"
#include "game/logic/GameService.h"
#include "game/logic/MorvaneGame.h"
#include "game/view/CameraFraming.h"
#include "game/view/UiFactory.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"

namespace Morvane::App::GameSceneParts {

namespace {

using engine::GameObject;

// Above the scene's own canvases (tap area, lock buttons).
constexpr int SCREENS_CANVAS_ORDER = 10;

}  // namespace

std::shared_ptr<Configs::BaseLevelConfig> LevelToPlay(const Configs::GameConfig& config) {
    // Without a resources service there is no saved level number, so level 1 is asked for.
    auto* resources = tamsel::InjectService::Get<tamsel::ResourcesService>();
    return config.GetLevelConfig(resources ? resources->GetLevel() : 1);
}

std::shared_ptr<Configs::GameConfig> CurrentConfig(engine::AssetDatabase& database,
                                                   const std::string& fallbackPath) {
    // A running game's configuration wins and is returned as it is; the asset at the fallback path
    // is loaded only when there is no service or no game.
    if (auto* service = tamsel::InjectService::Get<Logic::GameService>())
        if (auto* game = service->Game()) return game->Config();
    auto config = database.Load<Configs::GameConfig>(fallbackPath);
    // An asset that does not load gives way to a default-built configuration, so this path never
    // returns null.
    return config ? config : std::make_shared<Configs::GameConfig>();
}

void BuildLight(const Configs::GameSceneConfig& tuning) {
    auto* go = GameObject::Create("Light");
    go->GetTransform()->SetEulerAngles(tuning.LightAngles);
    auto* light = go->AddComponent<engine::Light>();
    light->SetColor(tuning.LightColor);
    light->SetIntensity(tuning.LightIntensity);
    engine::RenderSettings::SetAmbientLight(tuning.AmbientColor);
    // A stored shadow choice beats the tuning. The tuning's text is parsed only when nothing is
    // stored, and DEFAULT_SHADOWS steps in when that gives no mode either.
    auto shadows = engine::RenderSettings::StoredShadows();
    if (!shadows) shadows = engine::RenderSettings::ParseShadowMode(tuning.Shadows);
    engine::RenderSettings::SetShadows(shadows.value_or(engine::RenderSettings::DEFAULT_SHADOWS));
    engine::RenderSettings::SetShadowStrength(tuning.ShadowStrength);
    engine::RenderSettings::SetShadowDistance(tuning.ShadowDistance);
    engine::RenderSettings::SetShadowMapSize(tuning.ShadowMapSize);
}

View::WorldTuning World(const Configs::GameSceneConfig& tuning) {
    View::WorldTuning world;
    world.debrisLifetimeCap = tuning.DebrisLifetimeCap;
    world.debrisPoolSize = tuning.DebrisPoolSize;
    world.voxelPoolSize = tuning.VoxelPoolSize;
    return world;
}

View::WallsSpawnerView* BuildWorld(const Configs::GameSceneConfig& tuning) {
    auto world = World(tuning);
    auto* worldRoot = GameObject::Create("World")->GetTransform();
    View::BuildGround(worldRoot, world);
    auto* spawner = View::BuildWallsSpawnerView(worldRoot, world);
    // WallCorners measures from the same WallsOrigin; moving the walls here alone would leave the
    // camera framing the wrong place.
    spawner->GetTransform()->SetPosition(tuning.WallsOrigin);
    return spawner;
}

std::vector<engine::Vector3> WallCorners(const Configs::GameSceneConfig& tuning,
                                         const Configs::GameConfig& config) {
    auto level = LevelToPlay(config);
    if (!level) return {};
    // The spawner scales its walls by the voxel scale; voxels are unit cubes centred on their cell, a
    // wall's columns centred on its origin and its first row on the floor's line.
    const float scale = level->VoxelScale;
    // For a grid of 10 x 8 and a scale of 0.5, halfWidth is 2.5 and top is 7.5 * 0.5 = 3.75. With
    // the lower edge at -0.25 the box is 4 high, which is 8 rows of 0.5.
    const float halfWidth = static_cast<float>(level->GridSize.x) * scale / 2;
    const float top = (static_cast<float>(level->GridSize.y) - 0.5f) * scale;
    // A plain subtraction, so it gives the player's space only for a player that is neither turned
    // nor scaled at the start.
    const engine::Vector3 offset = tuning.WallsOrigin - tuning.PlayerStart;
    // The player drives up to each wall until it stands StopDistance from it.
    const float stop = config.Player ? config.Player->StopDistance : offset.z;
    std::vector<engine::Vector3> corners;
    // The min keeps the second box from lying beyond the first: 20 ahead with a stop of 6 gives
    // boxes at 20 and 6, a stop of 30 gives 20 twice. Without a player configuration both boxes
    // coincide as well.
    for (float ahead : {offset.z, std::min(stop, offset.z)}) {
        const engine::Vector3 centre{offset.x, offset.y, ahead};
        auto box = View::CameraFit::BoxCorners(centre + engine::Vector3{-halfWidth, -scale / 2, -scale / 2},
                                               centre + engine::Vector3{halfWidth, top, scale / 2});
        corners.insert(corners.end(), box.begin(), box.end());
    }
    return corners;
}

void BuildCamera(const Configs::GameSceneConfig& tuning, std::vector<engine::Vector3> framed,
                 engine::Transform* player) {
    auto* go = GameObject::Create("MainCamera", player);
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetFieldOfView(tuning.CameraFieldOfView);
    camera->SetBackgroundColor(tuning.BackgroundColor);
    auto* framing = go->AddComponent<View::CameraFraming>();
    framing->points = std::move(framed);
    framing->pose = {tuning.CameraOffset, engine::Quaternion::Euler(tuning.CameraAngles)};
    framing->margins = {tuning.CameraTopMargin, tuning.CameraBottomMargin, tuning.CameraSideMargin,
                        tuning.CameraSideMargin};
    // Refit comes last because the points, pose and margins it fits by must be set first.
    framing->Refit();
}

tamsel::UIService* BuildScreens(std::shared_ptr<const tamsel::UIsConfig> screens) {
    auto* canvas = View::UiFactory::CreateCanvas("ScreensCanvas", SCREENS_CANVAS_ORDER);
    auto* root = canvas->GetTransform();
    auto* service = GameObject::CreateUI("UIService", root)->AddComponent<tamsel::UIService>();
    // All three parents are the same canvas root, so whatever goes under them shares that canvas's
    // order.
    service->_uisParent = root;
    service->_linkUIsParent = root;
    service->_overheadParent = root;
    service->uIsConfig = std::move(screens);
    View::UiFactory::CreateCanvas("SaveBanner", SCREENS_CANVAS_ORDER + 1)
        ->GetGameObject()
        ->AddComponent<tamsel::SaveBanner>();
    return service;
}

}  // namespace Morvane::App::GameSceneParts
