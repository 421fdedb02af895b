/*
 * Links one Tetris player's logic to its scene objects. Init stores the controller and prepares
 * the price, the field and the weapon views. AddDice then gives a new dice its anchor, its weapon
 * and a shoot method that leads back here through ShootRoutine. Weapon views have to be in the
 * table before Init runs, since that is where they receive their Weapon. Later access to the
 * player goes through Controller(), which turns null once the player is gone.
 */
#include "game/view/tetris/TetrisPlayerView.h"

#include "framework/injector/InjectService.h"
#include "game/configs/GameConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/tetris/TetrisDiceModel.h"
#include "game/configs/tetris/TetrisLevelModel.h"
#include "game/logic/Voxel.h"
#include "game/logic/tetris/TetrisDiceController.h"
#include "game/logic/tetris/TetrisPlayerController.h"
#include "game/view/WorldTemplates.h"
#include "game/view/tetris/BlockSpawner.h"
#include "game/view/tetris/FieldView.h"
#include "game/view/tetris/TetrisDiceView.h"

namespace Morvane::Tetris::View {

void TetrisPlayerView::Start() {
    if (auto* container = spawnerContainer.Get()) container->SetActive(false);
    _startSubscription = OnStartPressed.Subscribe(this, [this] { ShowSpawner(); });
}

// Comparing counts limits the refresh to frames where the number of dice changed. The stored count
// starts at 0, so a field without dice triggers none.
void TetrisPlayerView::Update() {
    // A level that ended took its dice along; the blocks keep the looks they had.
    auto* controller = Controller();
    if (!controller) return;
    const int count = controller->DicesCount();
    if (count == _lookedDicesCount) return;
    _lookedDicesCount = count;
    if (auto* field = fieldView.Get()) field->RefreshLooks();
}

void TetrisPlayerView::Init(Morvane::Logic::Player* player) {
    // A player of another kind leaves _controller null; the price then starts without a level and
    // AddDice refuses every request.
    _controller = dynamic_cast<Logic::TetrisPlayerController*>(player);
    if (player) _viewLink.Bind(player->ViewLink());
    _price->Init(_controller ? _controller->LevelModel() : nullptr);
    _purchaseSubscription = BlockSpawner::OnSpawn.Subscribe(this, [this] { _price->OnSpawn(); });
    if (auto* field = fieldView.Get()) {
        field->Init();
        // Blocks made from now on find the field through injection.
        tamsel::InjectService::Bind<FieldView>(field);
    }
    for (const auto& [type, view] : weapons)
        if (view) view->Init(std::make_shared<Weapon>(view->Config()));
    PlayerView::Init(player);
    // Set to true first so that SetIsMove(false) is a change from moving to standing, not a repeat
    // of the current state.
    _isMove = true;
    SetIsMove(false);
}

// The raw _controller is not cleared when the player goes, so read it through this method and not
// directly.
Logic::TetrisPlayerController* TetrisPlayerView::Controller() const {
    // The level may drop its player before this view goes.
    return Player() ? _controller : nullptr;
}

Morvane::View::WeaponView* TetrisPlayerView::WeaponViewOf(WeaponType type) const {
    auto it = weapons.find(type);
    return it == weapons.end() ? nullptr : it->second.Get();
}

bool TetrisPlayerView::HasWeaponView(WeaponType type) const {
    return WeaponViewOf(type) != nullptr;
}

// The checks on model, field, anchor and weapon view come before Instantiate, so a refused request
// returns null and leaves no half-made dice behind. The present dice count selects the anchor:
// with two dice on the field, the placement is requested for 2.
std::shared_ptr<Logic::TetrisDiceController> TetrisPlayerView::AddDice(
    std::shared_ptr<Models::TetrisDiceModel> model) {
    auto* controller = Controller();
    FieldView* field = fieldView.Get();
    if (!model || !controller || !field) return nullptr;
    const DicePlacement* placement = field->GetNextDicePlacement(controller->DicesCount());
    Morvane::View::WeaponView* weaponView = WeaponViewOf(model->WeaponType);
    engine::Transform* point = placement ? placement->Point.Get() : nullptr;
    if (!point || !weaponView) return nullptr;
    TetrisDiceView* dice = engine::Instantiate(diceViewPrefab, point->Parent());
    if (!dice) return nullptr;
    const engine::Vector3 anchor = point->LocalPosition();
    dice->GetTransform()->SetLocalPosition({anchor.x, DICE_HEIGHT, 0});
    // AddWeaponViews leaves its views inactive, so the first dice of a kind wakes the view it
    // fires through.
    weaponView->GetGameObject()->SetActive(true);
    dice->Initialize(placement->ColIndex, field->Controller(), model, weaponView->GetWeapon(), DICE_SCALE,
                     this, ShootOperation());
    _diceViews.emplace_back(dice);
    return dice->Controller();
}

ShootMethod TetrisPlayerView::ShootOperation() {
    // The method may be kept by a dice longer than this view exists, so it captures a Ref that can
    // be tested, not `this`.
    engine::Ref<TetrisPlayerView> self(this);
    return [self](std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                  std::shared_ptr<Morvane::Logic::Voxel> voxel) {
        return ShootRoutine(self, std::move(weapon), from, std::move(voxel));
    };
}

engine::Routine<> TetrisPlayerView::Shoot(std::shared_ptr<Weapon> weapon, engine::Vector3 fromPosition,
                                          std::shared_ptr<Morvane::Logic::Voxel> voxel) {
    return ShootRoutine(engine::Ref<TetrisPlayerView>(this), std::move(weapon), fromPosition,
                        std::move(voxel));
}

// Static so that the suspended routine holds `self` as a Ref and no hidden `this` pointer. The
// kind is looked up before `weapon` is moved into the view's own routine.
engine::Routine<> TetrisPlayerView::ShootRoutine(engine::Ref<TetrisPlayerView> self,
                                                 std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                                 std::shared_ptr<Morvane::Logic::Voxel> voxel) {
    Morvane::View::WeaponView* view =
        self && weapon && weapon->Config() ? self->WeaponViewOf(weapon->Config()->Type) : nullptr;
    if (!view) {
        // Waiting a frame keeps a shot without a view from completing instantly within its caller.
        co_await engine::NextFrame{};
        co_return;
    }
    co_await view->Shoot(std::move(weapon), from, std::move(voxel));
}

void TetrisPlayerView::AddWeaponViews(const Configs::GameConfig& gameConfig,
                                      const Morvane::View::WorldTuning& tuning) {
    for (const auto& config : gameConfig.Weapons) {
        // The first configuration of a kind wins: for kinds A, A, B two views are made. If
        // instantiation fails, the kind stays out of the table and a later row of that kind can
        // still fill it.
        if (!config || weapons.contains(config->Type)) continue;
        auto prefab = Morvane::View::MakeWeaponTemplate(config, tuning);
        auto* view = engine::Instantiate(prefab, GetTransform());
        if (!view) continue;
        view->GetGameObject()->SetActive(false);
        weapons[config->Type] = view;
    }
}

void TetrisPlayerView::ShowSpawner() {
    if (auto* container = spawnerContainer.Get()) container->SetActive(true);
}

void TetrisPlayerView::OnDestroy() {
    // Both callbacks capture `this`, so they are dropped before the price is disposed and the base
    // is torn down.
    _startSubscription.Reset();
    _purchaseSubscription.Reset();
    // A new scene starts again from the level's first price.
    _price->Dispose();
    PlayerView::OnDestroy();
}

}  // namespace Morvane::Tetris::View
