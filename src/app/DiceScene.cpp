#include "app/DiceScene.h"

#include "app/GameSceneParts.h"
#include "engine/core/scene/GameObject.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/DiceSceneConfig.h"
#include "game/configs/GameConfig.h"
#include "game/logic/GameService.h"
#include "game/ui/DiceScreens.h"
#include "game/view/GameLauncher.h"
#include "game/view/GameLayers.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/dice/DicePlayerView.h"
#include "game/view/dice/DiceTemplates.h"
#include "game/view/weapons/WeaponsContainer.h"

namespace Morvane::App {

void BuildDiceScene() {
    Configs::RegisterConfigTypes();
    View::GameLayers::Register();
    engine::AssetDatabase database;
    auto tuning = GameSceneParts::LoadTuning<Configs::DiceSceneConfig>(
        database, Configs::DiceSceneConfig::PATH, "Dice");
    auto config = GameSceneParts::CurrentConfig(database, Logic::GameService::DICE_CONFIG_PATH);

    GameSceneParts::BuildLight(*tuning);
    auto* spawner = GameSceneParts::BuildWorld(*tuning);

    View::DiceTuning board;
    board.cellSize = tuning->CellSize;
    board.animationDuration = tuning->DiceAnimationDuration;
    board.physicDice = tuning->PhysicDice();
    auto* player = View::DiceTemplates::Player(board);
    player->GetTransform()->SetPosition(tuning->PlayerStart);
    player->_weaponsContainer =
        View::BuildWeaponsContainer(player->GetTransform(), *config, GameSceneParts::World(*tuning));
    GameSceneParts::BuildCamera(*tuning, *config, player->GetTransform());
    View::DiceTemplates::Touch(board);

    GameSceneParts::BuildScreens(UI::BuildDiceScreens(UI::DiceScreensTuning::From(*tuning)));

    auto* launcher = engine::GameObject::Create("GameLauncher")->AddComponent<View::GameLauncher>();
    launcher->_wallsSpawnerView = spawner;
    launcher->_playerView = player;
}

}  // namespace Morvane::App
