/*
 * Checks the machine that joins the player's rules to the scene: dice at their anchors, weapon
 * views, block prices and the spawner's container. SetUp fills the configs and builds the field;
 * Bind then makes a view and a new player and connects them through Init. A dice added to the
 * player gets a view at the next free anchor and shares the weapon view of its kind. Those weapon
 * views only record shots, so a test can tell which of them fired.
 */
#include "game/view/tetris/TetrisPlayerView.h"

#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "framework/save/SaveService.h"
#include "game/configs/GameConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"
#include "game/logic/dice/DiceFakes.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/logic/tetris/TetrisDiceController.h"
#include "game/logic/tetris/TetrisFakes.h"
#include "game/logic/tetris/TetrisPlayerController.h"
#include "game/view/WorldTemplates.h"
#include "game/view/tetris/TetrisDiceView.h"
#include "game/view/tetris/TetrisDiceViewTemplate.h"
#include "support/VectorAsserts.h"

namespace {

namespace TView = Morvane::Tetris::View;
using Morvane::WeaponType;
using Morvane::Tetris::Logic::TetrisPlayerController;
using Morvane::Tetris::View::TetrisPlayerView;

/// A weapon view that records the shots it is asked for.
class RecordingWeaponView : public Morvane::View::WeaponView {
  public:
    // Stores the weapon and the origin and ignores the target voxel.
    engine::Routine<> Shoot(std::shared_ptr<Morvane::Weapon> weapon, engine::Vector3 from,
                            std::shared_ptr<Morvane::Logic::Voxel>) override {
        shots.push_back({weapon, from});
        // Makes the function a coroutine, as its return type asks, and ends the shot without
        // waiting a frame.
        co_return;
    }
    std::vector<std::pair<std::shared_ptr<Morvane::Weapon>, engine::Vector3>> shots;
};

/// The machine on the fixture's field with weapon views for the machine gun and the saw only, and
/// Tetris kinds for those two and the laser.
class TetrisPlayerViewTest : public fieldtest::FieldFixture {
  protected:
    void SetUp() override {
        FieldFixture::SetUp();
        engine::GameObject::Create("Save")->AddComponent<tamsel::SaveService>()->Init(
            [](tamsel::BaseService*, bool) {});
        game =
            dicefakes::MakeGame({{WeaponType::Machinegun, 0}, {WeaponType::Saw, 0}, {WeaponType::Laser, 0}});
        upgrades = std::make_shared<Morvane::Logic::DicesUpgrades>(game->Dices);
        // With n blocks bought the next one costs 30 + 10 * n.
        level->FirstBlockPrice = 30;
        level->PriceStep = 10;
        for (WeaponType type : {WeaponType::Machinegun, WeaponType::Saw, WeaponType::Laser})
            config->Dices.push_back(tetrisfakes::DiceKind(type, tetrisfakes::Sides({1, 2, 3, 4, 5, 6})));
        Build();
    }
    void TearDown() override {
        // The player refers to its view, so it goes before the base classes tear down the scene.
        player.reset();
        FieldFixture::TearDown();
    }
    TetrisPlayerView* MakeView() {
        engine::Engine::ConstructionScope scope;
        auto* go = engine::GameObject::Create("TetrisPlayer");
        auto* made = go->AddComponent<TetrisPlayerView>();
        made->fieldView = field;
        made->diceViewPrefab = Morvane::Tetris::View::TetrisDiceViewTemplate::Build();
        made->tetrisConfig = config;
        made->spawnerContainer = engine::GameObject::Create("Spawner", go->GetTransform());
        for (WeaponType type : {WeaponType::Machinegun, WeaponType::Saw}) {
            auto* weaponGo = engine::GameObject::Create("Weapon", go->GetTransform());
            auto* weapon = weaponGo->AddComponent<RecordingWeaponView>();
            Morvane::View::WeaponView::Parts parts;
            parts.weaponType = type;
            parts.config = dicefakes::MakeWeapon(type);
            weapon->Setup(std::move(parts));
            // Weapon views start switched off; adding a dice of their kind switches them on.
            weaponGo->SetActive(false);
            made->weapons[type] = weapon;
        }
        return made;
    }
    /// A new machine bound to a new player of the level.
    TetrisPlayerView* Bind() {
        view = MakeView();
        player = std::make_unique<TetrisPlayerController>(game, level, upgrades);
        // Comes before Init, so the view is given a player whose available dice are already worked
        // out for level 1.
        player->RefreshAvailableDicesForLevel(1);
        // The view gets a plain pointer while the fixture keeps ownership, so a test can drop the
        // player with the view still in the scene.
        view->Init(player.get());
        Step();
        return view;
    }
    RecordingWeaponView* WeaponView(WeaponType type) {
        // Meant only for the machine gun and the saw, the kinds MakeView fills with recording
        // views; the cast itself checks nothing.
        return static_cast<RecordingWeaponView*>(view->weapons[type].Get());
    }

    std::shared_ptr<Morvane::Configs::GameConfig> game;
    std::shared_ptr<Morvane::Logic::DicesUpgrades> upgrades;
    std::shared_ptr<Morvane::Configs::TetrisLevelModel> level =
        std::make_shared<Morvane::Configs::TetrisLevelModel>();
    std::unique_ptr<TetrisPlayerController> player;
    TetrisPlayerView* view = nullptr;
};

TEST_F(TetrisPlayerViewTest, PricesFollowTheLevelCountPurchasesAndStartAgainInANewScene) {
    Bind();
    EXPECT_EQ(player->TetrisView(), view);
    EXPECT_EQ(tamsel::InjectService::Get<TView::FieldView>(), field);
    EXPECT_EQ(view->Price().Price(), 30);
    // Each raise of the spawn event counts as one purchase, so two of them bring the price to 30 +
    // 2 * 10 = 50.
    TView::BlockSpawner::OnSpawn.Raise();
    TView::BlockSpawner::OnSpawn.Raise();
    EXPECT_EQ(view->Price().Price(), 50);

    // Held on its own so that the price can be read after the view is gone.
    auto price = view->PriceState();
    engine::Object::Destroy(view->GetGameObject());
    Step();
    // Destroying the view puts the price back to its start, and the spawn raised below no longer
    // moves it.
    EXPECT_EQ(price->Price(), 30);
    TView::BlockSpawner::OnSpawn.Raise();
    EXPECT_EQ(price->Price(), 30);

    // The old player is dropped first, so nothing but the level and the upgrades carries over into
    // the new machine.
    player.reset();
    Bind();
    EXPECT_EQ(view->Price().Price(), 30);
}

TEST_F(TetrisPlayerViewTest, DiceStandAtTheNextAnchorAndReadItsColumn) {
    Bind();
    const auto& placements = field->dicePlacements;
    ASSERT_EQ(placements.size(), 3u);
    // The saw comes twice: two dice can share one weapon view, but each takes an anchor of its
    // own.
    const WeaponType order[] = {WeaponType::Saw, WeaponType::Machinegun, WeaponType::Saw};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        player->AddDice(config->GetDiceModel(order[i]));
        ASSERT_EQ(player->DicesCount(), static_cast<int>(i) + 1);
        const auto& dice = player->Dices()[i];
        ASSERT_EQ(view->DiceViews().size(), i + 1);
        auto* diceView = view->DiceViews()[i].Get();
        const auto* point = placements[i].Point.Get();
        EXPECT_EQ(diceView->GetTransform()->Parent(), point->Parent());
        // Only x comes from the anchor; the height is a constant and z is 0.
        testsupport::ExpectNear(diceView->GetTransform()->LocalPosition(),
                                {point->LocalPosition().x, TetrisPlayerView::DICE_HEIGHT, 0});
        testsupport::ExpectNear(diceView->GetTransform()->LocalScale(), engine::Vector3::one() * 1.2f);
        // The dice's ID doubles as the column it stands over.
        EXPECT_EQ(dice->ID(), placements[i].ColIndex);
        EXPECT_EQ(dice->GetWeapon(), WeaponView(order[i])->GetWeapon());
        EXPECT_TRUE(WeaponView(order[i])->GetGameObject()->ActiveSelf());
    }
}

TEST_F(TetrisPlayerViewTest, NoDiceWithoutAWeaponViewOrAnAnchorLeft) {
    Bind();
    EXPECT_FALSE(view->HasWeaponView(WeaponType::Laser));
    // The laser has a Tetris kind in the config, so it is the missing weapon view that refuses
    // this dice.
    EXPECT_FALSE(view->AddDice(config->GetDiceModel(WeaponType::Laser)));
    EXPECT_FALSE(view->AddDice(nullptr));
    // Three dice use up the three anchors, so the fourth saw is refused although its weapon view
    // exists.
    for (int i = 0; i < 3; ++i) player->AddDice(config->GetDiceModel(WeaponType::Saw));
    ASSERT_EQ(player->DicesCount(), 3);
    EXPECT_FALSE(view->AddDice(config->GetDiceModel(WeaponType::Saw)));
    EXPECT_EQ(view->DiceViews().size(), 3u);
}

TEST_F(TetrisPlayerViewTest, ADiceFiresThroughTheWeaponViewOfItsKind) {
    Bind();
    player->AddDice(config->GetDiceModel(WeaponType::Saw));
    ASSERT_EQ(player->DicesCount(), 1);
    player->SetCurrentWall(tetrisfakes::MakeWall());
    for (int i = 0; i < 600 && WeaponView(WeaponType::Saw)->shots.empty(); ++i) {
        // Hands over the wall the player already has before each frame, so the dice must get to
        // fire despite the repeated call.
        player->SetCurrentWall(player->CurrentWall());
        Step();
    }
    ASSERT_FALSE(WeaponView(WeaponType::Saw)->shots.empty());
    // The recorded shot must carry the very weapon object the view was set up with, not an equal
    // copy.
    EXPECT_EQ(WeaponView(WeaponType::Saw)->shots[0].first, WeaponView(WeaponType::Saw)->GetWeapon());
    EXPECT_TRUE(WeaponView(WeaponType::Machinegun)->shots.empty());

    // A weapon of a kind without a view passes one frame and ends.
    auto laser = std::make_shared<Morvane::Weapon>(dicefakes::MakeWeapon(WeaponType::Laser));
    // The routine is started on the view itself, without a dice, because no laser dice can be
    // added.
    auto routine = view->StartCoroutine(view->Shoot(laser, {}, nullptr));
    EXPECT_TRUE(routine.IsRunning());
    Step(2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TetrisPlayerViewTest, TheWeaponTableGetsOneViewPerKindOfTheGame) {
    view = MakeView();
    // Drops the recording views from MakeView, so the table is filled from the game config alone.
    view->weapons.clear();
    auto gameConfig = std::make_shared<Morvane::Configs::GameConfig>();
    for (WeaponType type :
         {WeaponType::Machinegun, WeaponType::Saw, WeaponType::Saw, WeaponType::Laser, WeaponType::Rocket})
        gameConfig->Weapons.push_back(dicefakes::MakeWeapon(type));
    view->AddWeaponViews(*gameConfig, {});
    // Five weapons are listed but the saw comes twice, which leaves four kinds.
    ASSERT_EQ(view->weapons.size(), 4u);
    for (const auto& [type, weaponView] : view->weapons) {
        ASSERT_TRUE(weaponView) << static_cast<int>(type);
        EXPECT_EQ(weaponView->Type(), type);
        EXPECT_FALSE(weaponView->GetGameObject()->ActiveSelf());
        EXPECT_EQ(weaponView->GetTransform()->Parent(), view->GetTransform());
    }
    // The first weapon of a kind is the one kept: index 1, not the second saw at index 2.
    EXPECT_EQ(view->weapons[WeaponType::Saw]->Config(), gameConfig->Weapons[1]);
}

TEST_F(TetrisPlayerViewTest, PlacedBlocksKeepTheirLooksWhenTheLevelEnds) {
    Bind();
    player->AddDice(config->GetDiceModel(WeaponType::Saw));
    spawner->SpawnBlock(&Point(0), 0);
    spawner->SpawnBlock(&Point(1), 0);
    auto* reached = Held(Point(0));
    auto* apart = Held(Point(1));
    // This cell is in the dice's own column, so the block is reached and shows its normal
    // material; (2, 0) is in a column without a dice, so the other block turns gray.
    Drag(reached, TileAt(field->dicePlacements[0].ColIndex, 3));
    Drag(apart, TileAt(2, 0));
    ASSERT_EQ(reached->CurrentVariant()->ShownMaterial(), single->BlockMaterial.get());
    ASSERT_EQ(apart->CurrentVariant()->ShownMaterial(), single->GrayMaterial.get());

    player.reset();  // the level ends and drops its player; the scene stays until the player continues
    Step(2);
    // Asks for the looks again with no player left to judge which blocks are reached. Both must
    // stay as they were, the coloured one and the gray one.
    field->RefreshLooks();
    EXPECT_EQ(reached->CurrentVariant()->ShownMaterial(), single->BlockMaterial.get());
    EXPECT_EQ(apart->CurrentVariant()->ShownMaterial(), single->GrayMaterial.get());
}

TEST_F(TetrisPlayerViewTest, TheSpawnerShowsWhenTheStartButtonIsPressed) {
    Bind();
    // Hides the fixture's block spawner of the same name; this is the container object that
    // MakeView created.
    auto* spawner = view->spawnerContainer.Get();
    EXPECT_FALSE(spawner->ActiveSelf());
    // Raised on the class, not on this view, so the view has to be listening since Bind.
    Morvane::Tetris::View::TetrisPlayerView::OnStartPressed.Raise();
    EXPECT_TRUE(spawner->ActiveSelf());
}

}  // namespace
