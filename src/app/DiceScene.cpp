/*
 * Builds the Dice scene in code: it loads the tuning and the config, creates light, world, player,
 * camera and screens, and ends with the launcher that joins the wall spawner to the player. The
 * order follows the data: the board settings made for the player also size what the camera frames,
 * and the camera is handed the player's transform.
 */
#include "app/DiceScene.h"

#include "app/GameSceneParts.h"
#include "engine/core/scene/GameObject.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/DiceSceneConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/logic/GameService.h"
#include "game/ui/DiceScreens.h"
#include "game/view/CameraFit.h"
#include "game/view/GameLauncher.h"
#include "game/view/GameLayers.h"
#include "game/view/MeshParts.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/dice/DicePlayerView.h"
#include "game/view/dice/DiceTemplates.h"
#include "game/view/weapons/WeaponsContainer.h"

namespace Morvane::App {

namespace {

// The level's wall, the machine and its board for the level's grid.
std::vector<engine::Vector3> Framed(const Configs::GameSceneConfig& tuning, const Configs::GameConfig& config,
                                    const View::DiceTuning& board) {
    auto framed = GameSceneParts::WallCorners(tuning, config);
    auto level = std::dynamic_pointer_cast<Configs::DiceLevelConfig>(GameSceneParts::LevelToPlay(config));
    // The grid the player takes: the level's, else the game's 3 x 3 (as the Dice player chooses it).
    auto grid = level && level->PlayerGrid ? level->PlayerGrid : config.GetGrid(3, 3);
    // The cast above gives null for no level or one of another type. That case, and a level
    // without its own grid, use the config's 3 x 3 grid; if that is missing too, the plain size 3
    // x 3 stands in.
    const engine::Vector2Int size = grid ? grid->GridSize : engine::Vector2Int{3, 3};
    auto deck = View::DiceTemplates::BoardCorners(board, size);
    auto body = View::CameraFit::BoxCorners(View::MachineBody::MIN_CORNER, View::MachineBody::MAX_CORNER);
    framed.insert(framed.end(), deck.begin(), deck.end());
    framed.insert(framed.end(), body.begin(), body.end());
    return framed;
}

}  // namespace

void BuildDiceScene() {
    Configs::RegisterConfigTypes();
    View::GameLayers::Register();
    engine::AssetDatabase database;
    auto tuning = GameSceneParts::LoadTuning<Configs::DiceSceneConfig>(
        database, Configs::DiceSceneConfig::PATH, "Dice");
    auto config = GameSceneParts::CurrentConfig(database, Configs::GameConfig::DICE_CONFIG_PATH);

    GameSceneParts::BuildLight(*tuning);
    auto* spawner = GameSceneParts::BuildWorld(*tuning);

    // Filled once and passed to the player, the framed corners and the touch part, so all three
    // work with the same cell size.
    View::DiceTuning board;
    board.cellSize = tuning->CellSize;
    board.animationDuration = tuning->DiceAnimationDuration;
    board.physicDice = tuning->PhysicDice();
    auto* player = View::DiceTemplates::Player(board);
    // Set before the weapons container and the camera receive this transform, so both are built
    // with the player at its start.
    player->GetTransform()->SetPosition(tuning->PlayerStart);
    player->_weaponsContainer =
        View::BuildWeaponsContainer(player->GetTransform(), *config, GameSceneParts::World(*tuning));
    GameSceneParts::BuildCamera(*tuning, Framed(*tuning, *config, board), player->GetTransform());
    View::DiceTemplates::Touch(board);

    GameSceneParts::BuildScreens(UI::BuildDiceScreens(UI::DiceScreensTuning::From(*tuning)));

    auto* launcher = engine::GameObject::Create("GameLauncher")->AddComponent<View::GameLauncher>();
    // Both references are set after AddComponent has returned, so code that runs inside that call
    // cannot use them yet.
    launcher->_wallsSpawnerView = spawner;
    launcher->_playerView = player;
}

}  // namespace Morvane::App
