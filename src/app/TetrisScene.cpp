/*
 * Builds the Tetris scene in one pass: records first, then light and walls, the player with its
 * field, spawner and weapon views, then camera, screens and launcher. The config records come from
 * the game service where it has them and otherwise from the asset database, so the builder also
 * works without a service. Later steps use what earlier ones made: the spawner takes the field,
 * the HUD takes the player's price and the spawner's click, and the launcher takes the walls and
 * the player. Two local helpers choose the records and prepare the weapon views.
 */
#include "app/TetrisScene.h"

#include "app/GameSceneParts.h"
#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/GameConfig.h"
#include "game/configs/TetrisSceneConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/logic/GameService.h"
#include "game/ui/tetris/BuyBlockButton.h"
#include "game/ui/tetris/TetrisScreens.h"
#include "game/ui/tetris/Tutorial.h"
#include "game/view/CameraFit.h"
#include "game/view/GameLauncher.h"
#include "game/view/GameLayers.h"
#include "game/view/MeshParts.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/tetris/BlockSpawner.h"
#include "game/view/tetris/FieldTemplates.h"
#include "game/view/tetris/FieldView.h"
#include "game/view/tetris/TetrisDiceViewTemplate.h"
#include "game/view/tetris/TetrisLayers.h"
#include "game/view/tetris/TetrisPlayerView.h"

namespace Morvane::App {

namespace {

using engine::GameObject;
using Tetris::View::TetrisPlayerView;

// The game service's record when it has one, else the one at T::ASSET_PATH, else an empty one (the
// scene still builds; the launcher goes back to the boot scene without a game).
template <class T>
std::shared_ptr<const T> Record(engine::AssetDatabase& database, std::shared_ptr<T> fromService) {
    // A record from the service wins without touching the database; the asset is loaded only when
    // the service gave null.
    if (fromService) return fromService;
    auto record = database.Load<T>(T::ASSET_PATH);
    if (!record) {
        database.ReportProblems();
        engine::Debug::LogWarning(std::string("Tetris scene: ") + T::ASSET_PATH + " is missing or unusable");
        // The replacement is default-constructed, so this function does not return null and
        // callers may dereference the result.
        record = std::make_shared<T>();
    }
    return record;
}

// One view per weapon of the game, parked under the machine until a dice of its kind comes.
void AddWeaponViews(TetrisPlayerView* player, const Configs::GameConfig& config,
                    const View::WorldTuning& world) {
    auto* mount = GameObject::Create("Weapons", player->GetTransform())->GetTransform();
    for (const auto& weapon : config.Weapons) {
        // Null entries are skipped, and for a repeated type the first entry wins: with types A, B,
        // A the third makes no view, so each type maps to one view.
        if (!weapon || player->weapons.count(weapon->Type)) continue;
        auto* view = engine::Instantiate(View::MakeWeaponTemplate(weapon, world), mount);
        if (!view) continue;
        view->GetGameObject()->SetActive(false);
        player->weapons[weapon->Type] = view;
    }
}

}  // namespace

void BuildTetrisScene() {
    // Types and layers are registered before the first record is loaded and the first object is
    // created.
    Configs::RegisterConfigTypes();
    View::GameLayers::Register();
    Tetris::View::TetrisLayers::Register();
    engine::AssetDatabase database;
    auto tuning = GameSceneParts::LoadTuning<Configs::TetrisSceneConfig>(
        database, Configs::TetrisSceneConfig::PATH, "Tetris");
    auto config = GameSceneParts::CurrentConfig(database, Configs::GameConfig::TETRIS_CONFIG_PATH);
    // The service may be null here; both lookups below then pass null and Record turns to the
    // assets.
    auto* service = tamsel::InjectService::Get<Logic::GameService>();
    auto shapes = Record(database, service ? service->GetTetrisConfig() : nullptr);
    auto grid = Record(database, service ? service->GetTetrisGridConfig() : nullptr);

    GameSceneParts::BuildLight(*tuning);
    auto* walls = GameSceneParts::BuildWorld(*tuning);
    auto world = GameSceneParts::World(*tuning);

    auto* root = GameObject::Create("TetrisPlayer");
    root->GetTransform()->SetPosition(tuning->PlayerStart);
    auto* player = root->AddComponent<TetrisPlayerView>();
    player->_animators.emplace_back(
        View::MachineBody::Build(root->GetTransform(), {0.85f, 0.55f, 0.2f, 1}, {0.18f, 0.18f, 0.2f, 1}));
    player->tetrisConfig = shapes;

    Tetris::View::FieldTuning fieldTuning;
    fieldTuning.poolSize = tuning->BlockPoolSize;
    auto* field = Tetris::View::FieldTemplates::Field(fieldTuning, grid, root->GetTransform());
    // The offset is local to the player root, so the field moves along with the machine. The
    // framing points below must add the same offset.
    field->GetTransform()->SetLocalPosition(tuning->FieldOffset);
    auto* spawner = Tetris::View::FieldTemplates::Spawner(fieldTuning, shapes, field);
    player->fieldView = field;
    player->spawnerContainer = spawner->GetGameObject();
    player->diceViewPrefab = Tetris::View::TetrisDiceViewTemplate::Build(0.9f, tuning->PopupPoolSize);
    AddWeaponViews(player, *config, world);
    // The field and machine points are relative to the player root, whose transform goes to the
    // camera with them. Field corners come without the field's offset, so it is added here: offset
    // (0, 0, 2) and corner (1, 0, 1) give (1, 0, 3). The machine's corners go in as they are,
    // because its body is built directly on the root.
    auto framed = GameSceneParts::WallCorners(*tuning, *config);
    for (const auto& corner : Tetris::View::FieldTemplates::FieldCorners(fieldTuning, *grid))
        framed.push_back(tuning->FieldOffset + corner);
    for (const auto& corner :
         View::CameraFit::BoxCorners(View::MachineBody::MIN_CORNER, View::MachineBody::MAX_CORNER))
        framed.push_back(corner);
    GameSceneParts::BuildCamera(*tuning, std::move(framed), root->GetTransform());

    GameSceneParts::BuildScreens(UI::BuildTetrisScreens(UI::DiceScreensTuning::From(*tuning)));
    auto hud = UI::BuildTetrisHud(UI::TetrisHudTuning::From(*tuning));
    auto price = player->PriceState();
    // The price is read anew on each call, so button and tutorial follow later changes. The lambda
    // keeps its own copy of the handle rather than the player pointer.
    auto priceSource = [price] { return price->Price(); };
    if (auto* buy = hud.BuyButton) {
        buy->PriceSource = priceSource;
        // The lambda holds a bare pointer to the spawner and must not be called once the spawner
        // is gone.
        buy->OnClick.Bind(spawner, [spawner] { return spawner->OnButtonClicked(); });
    }
    if (auto* tutorial = hud.Tutorial) tutorial->PriceSource = priceSource;

    auto* launcher = GameObject::Create("GameLauncher")->AddComponent<View::GameLauncher>();
    launcher->_wallsSpawnerView = walls;
    launcher->_playerView = player;
}

}  // namespace Morvane::App
