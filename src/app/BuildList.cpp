/*
 * Fills the scene manager's build list. Boot and loader have fixed indices; a game scene takes its
 * index and name from the table of game types, matched by type to its builder in SCENES.
 */
#include "app/BuildList.h"

#include "app/BootScene.h"
#include "app/DiceScene.h"
#include "app/LoaderScene.h"
#include "app/TetrisScene.h"
#include "engine/core/scene/SceneManager.h"

namespace Morvane::App {

namespace {

// The span and the pointers returned below refer to this array, which lasts as long as the
// program.
const GameTypeScene SCENES[] = {
    {Logic::GameType::Dice, &BuildDiceScene, {0.90f, 0.30f, 0.35f, 1}},
    {Logic::GameType::Tetris, &BuildTetrisScene, {0.20f, 0.55f, 0.95f, 1}},
};

}  // namespace

std::span<const GameTypeScene> GameTypeScenes() {
    return SCENES;
}

const GameTypeScene* FindGameTypeScene(Logic::GameType type) {
    for (const auto& scene : SCENES)
        if (scene.Type == type) return &scene;
    return nullptr;
}

void RegisterScenes(bool debugConsole) {
    using engine::SceneManager;
    // Clearing first lets a repeated call replace the list instead of adding to it.
    SceneManager::ClearBuildList();
    SceneManager::RegisterBuildScene(BOOT_SCENE, "Boot",
                                     [debugConsole](engine::Scene&) { BuildBootScene(debugConsole); });
    SceneManager::RegisterBuildScene(LOADER_SCENE, "Loader", [](engine::Scene&) { BuildLoaderScene(); });
    // A game type without a row in SCENES is skipped, so its index stays unregistered.
    for (const auto& info : Configs::GameTypes::All())
        if (const GameTypeScene* scene = FindGameTypeScene(info.Type))
            SceneManager::RegisterBuildScene(info.SceneIndex, info.Name,
                                             [build = scene->Build](engine::Scene&) { build(); });
}

}  // namespace Morvane::App
