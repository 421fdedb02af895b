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
#include "game/view/UiFactory.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"

namespace Morvane::App::GameSceneParts {

namespace {

using engine::GameObject;

// Above the scene's own canvases (tap area, lock buttons).
constexpr int SCREENS_CANVAS_ORDER = 10;

// How wide the walls of the level about to play are, in world units; 0 when unknown.
float WallWidth(const Configs::GameConfig& config) {
    auto* resources = tamsel::InjectService::Get<tamsel::ResourcesService>();
    auto level = config.GetLevelConfig(resources ? resources->GetLevel() : 1);
    return level ? level->GridSize.x * level->VoxelScale : 0;
}

}  // namespace

std::shared_ptr<Configs::GameConfig> CurrentConfig(engine::AssetDatabase& database,
                                                   const std::string& fallbackPath) {
    if (auto* service = tamsel::InjectService::Get<Logic::GameService>())
        if (auto* game = service->Game()) return game->Config();
    auto config = database.Load<Configs::GameConfig>(fallbackPath);
    return config ? config : std::make_shared<Configs::GameConfig>();
}

void BuildLight(const Configs::GameSceneConfig& tuning) {
    auto* go = GameObject::Create("Light");
    go->GetTransform()->SetEulerAngles(tuning.LightAngles);
    auto* light = go->AddComponent<engine::Light>();
    light->SetColor(tuning.LightColor);
    light->SetIntensity(tuning.LightIntensity);
    engine::RenderSettings::SetAmbientLight(tuning.AmbientColor);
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
    spawner->GetTransform()->SetPosition(tuning.WallsOrigin);
    return spawner;
}

void BuildCamera(const Configs::GameSceneConfig& tuning, const Configs::GameConfig& config,
                 engine::Transform* player) {
    auto* go = GameObject::Create("MainCamera", player);
    go->SetTag("MainCamera");
    // Wider walls than the view fits push the camera back along its own offset.
    float back = std::max(1.0f, WallWidth(config) / tuning.CameraFitWidth);
    go->GetTransform()->SetLocalPosition(tuning.CameraOffset * back);
    go->GetTransform()->SetLocalEulerAngles(tuning.CameraAngles);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetFieldOfView(tuning.CameraFieldOfView);
    camera->SetBackgroundColor(tuning.BackgroundColor);
}

tamsel::UIService* BuildScreens(std::shared_ptr<const tamsel::UIsConfig> screens) {
    auto* canvas = View::UiFactory::CreateCanvas("ScreensCanvas", SCREENS_CANVAS_ORDER);
    auto* root = canvas->GetTransform();
    auto* service = GameObject::CreateUI("UIService", root)->AddComponent<tamsel::UIService>();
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
