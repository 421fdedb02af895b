#include "app/BuildList.h"

#include "app/BootScene.h"
#include "app/DiceScene.h"
#include "app/LoaderScene.h"
#include "app/TetrisScene.h"
#include "engine/core/scene/SceneManager.h"

namespace Morvane::App {

void RegisterScenes(bool debugConsole) {
    using engine::SceneManager;
    SceneManager::ClearBuildList();
    SceneManager::RegisterBuildScene(BOOT_SCENE, "Boot",
                                     [debugConsole](engine::Scene&) { BuildBootScene(debugConsole); });
    SceneManager::RegisterBuildScene(LOADER_SCENE, "Loader", [](engine::Scene&) { BuildLoaderScene(); });
    SceneManager::RegisterBuildScene(TETRIS_SCENE, "Tetris",
                                     [](engine::Scene&) { BuildTetrisScene(); });
    SceneManager::RegisterBuildScene(DICE_SCENE, "Dice", [](engine::Scene&) { BuildDiceScene(); });
}

}  // namespace Morvane::App
