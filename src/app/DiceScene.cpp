#include "app/DiceScene.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/UIService.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/DiceSceneConfig.h"
#include "game/configs/GameConfig.h"
#include "game/logic/GameService.h"
#include "game/logic/MorvaneGame.h"
#include "game/ui/DiceScreens.h"
#include "game/view/GameLauncher.h"
#include "game/view/GameLayers.h"
#include "game/view/UiFactory.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/dice/DicePlayerView.h"
#include "game/view/dice/DiceTemplates.h"
#include "game/view/weapons/WeaponsContainer.h"

namespace Morvane::App {

namespace {

using engine::GameObject;

// Above the board's own canvases (tap area, lock buttons).
constexpr int SCREENS_CANVAS_ORDER = 10;

std::shared_ptr<Configs::DiceSceneConfig> LoadTuning(engine::AssetDatabase& database) {
    auto tuning = database.Load<Configs::DiceSceneConfig>(Configs::DiceSceneConfig::PATH);
    if (!tuning) {
        database.ReportProblems();
        engine::Debug::LogWarning("Dice scene: no usable tuning, playing with the built-in values");
        tuning = std::make_shared<Configs::DiceSceneConfig>();
    }
    return tuning;
}

// The running game's configuration; loaded here when the scene was opened without one (the
// launcher then goes back to the boot scene, but the scene must still build).
std::shared_ptr<Configs::GameConfig> CurrentConfig(engine::AssetDatabase& database) {
    if (auto* service = tamsel::InjectService::Get<Logic::GameService>())
        if (auto* game = service->Game()) return game->Config();
    auto config = database.Load<Configs::GameConfig>(Logic::GameService::DICE_CONFIG_PATH);
    return config ? config : std::make_shared<Configs::GameConfig>();
}

void BuildLight(const Configs::DiceSceneConfig& tuning) {
    auto* go = GameObject::Create("Light");
    go->GetTransform()->SetEulerAngles(tuning.LightAngles);
    auto* light = go->AddComponent<engine::Light>();
    light->SetColor(tuning.LightColor);
    light->SetIntensity(tuning.LightIntensity);
    engine::RenderSettings::SetAmbientLight(tuning.AmbientColor);
}

// How wide the walls of the level about to play are, in world units; 0 when unknown.
float WallWidth(const Configs::GameConfig& config) {
    auto* resources = tamsel::InjectService::Get<tamsel::ResourcesService>();
    auto level = config.GetLevelConfig(resources ? resources->GetLevel() : 1);
    return level ? level->GridSize.x * level->VoxelScale : 0;
}

void BuildCamera(const Configs::DiceSceneConfig& tuning, const Configs::GameConfig& config,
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

tamsel::UIService* BuildScreens(const Configs::DiceSceneConfig& tuning) {
    auto* canvas = View::UiFactory::CreateCanvas("ScreensCanvas", SCREENS_CANVAS_ORDER);
    auto* root = canvas->GetTransform();
    auto* service = GameObject::CreateUI("UIService", root)->AddComponent<tamsel::UIService>();
    service->_uisParent = root;
    service->_linkUIsParent = root;
    service->_overheadParent = root;
    UI::DiceScreensTuning screens;
    screens.RerollPrice = tuning.RerollPrice;
    screens.FlyPoolSize = tuning.FlyPoolSize;
    service->uIsConfig = UI::BuildDiceScreens(screens);
    return service;
}

}  // namespace

void BuildDiceScene() {
    Configs::RegisterConfigTypes();
    View::GameLayers::Register();
    engine::AssetDatabase database;
    auto tuning = LoadTuning(database);
    auto config = CurrentConfig(database);

    BuildLight(*tuning);

    View::WorldTuning world;
    world.debrisLifetimeCap = tuning->DebrisLifetimeCap;
    world.debrisPoolSize = tuning->DebrisPoolSize;
    world.voxelPoolSize = tuning->VoxelPoolSize;
    auto* worldRoot = GameObject::Create("World")->GetTransform();
    View::BuildGround(worldRoot, world);
    auto* spawner = View::BuildWallsSpawnerView(worldRoot, world);
    spawner->GetTransform()->SetPosition(tuning->WallsOrigin);

    View::DiceTuning board;
    board.cellSize = tuning->CellSize;
    board.animationDuration = tuning->DiceAnimationDuration;
    board.physicDice = tuning->PhysicDice();
    auto* player = View::DiceTemplates::Player(board);
    player->GetTransform()->SetPosition(tuning->PlayerStart);
    player->_weaponsContainer = View::BuildWeaponsContainer(player->GetTransform(), *config, world);
    BuildCamera(*tuning, *config, player->GetTransform());
    View::DiceTemplates::Touch(board);

    BuildScreens(*tuning);

    auto* launcher = GameObject::Create("GameLauncher")->AddComponent<View::GameLauncher>();
    launcher->_wallsSpawnerView = spawner;
    launcher->_playerView = player;
}

}  // namespace Morvane::App
