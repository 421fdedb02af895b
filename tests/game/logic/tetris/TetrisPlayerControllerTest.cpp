/*
 * Exercises the Tetris player on its own: which dice it offers and accepts, how it answers for
 * placed blocks, and how it hands the current wall to its dice. Each test makes a player over the
 * fixture's game, usually binds it to a fake view, and adds dice through that view. The player
 * also answers a static hook, IBlockController::OnPlaced, which all players share, so its lifetime
 * matters beyond a single object. Players are local to the tests and are gone before TearDown
 * drops the view they use.
 */
#include "game/logic/tetris/TetrisPlayerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TetrisFakes.h"
#include "engine/core/Link.h"
#include "engine/core/scene/GameObject.h"
#include "framework/save/SaveService.h"
#include "game/configs/GameConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"
#include "game/logic/dice/DiceFakes.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "support/StoreFixture.h"

namespace {

using namespace tetrisfakes;
using Logic::IBlockController;
using Logic::TetrisPlayerController;
using Morvane::WeaponType;

// Offers four weapons, one more than a player can hold, so that the limit of three dice can be
// reached with a weapon still on the list.
class TetrisPlayerTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::GameObject::Create("Services")
            ->AddComponent<tamsel::SaveService>()
            ->Init([](tamsel::BaseService*, bool) {});
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        game = dicefakes::MakeGame({{WeaponType::Machinegun, 0},
                                    {WeaponType::Saw, 0},
                                    {WeaponType::Laser, 0},
                                    {WeaponType::Rocket, 0}});
        // The stored faces of the Machinegun dice differ from its Tetris kind's sides.
        game->Dices[0].Dice = dicefakes::MakeDice(WeaponType::Machinegun, {10, 11, 12, 13, 14, 15});
        // Built after the Machinegun faces were replaced, so that the upgrades start from 10 to
        // 15.
        upgrades = std::make_shared<Morvane::Logic::DicesUpgrades>(game->Dices);
        view = MakeView();
    }
    /// A view with a Tetris kind and a weapon view for every weapon.
    std::unique_ptr<FakePlayerView> MakeView() {
        auto made = std::make_unique<FakePlayerView>(host, field.controller.get());
        for (WeaponType type :
             {WeaponType::Machinegun, WeaponType::Saw, WeaponType::Laser, WeaponType::Rocket}) {
            made->config.Dices.push_back(DiceKind(type, Sides({1, 2, 3, 4, 5, 6})));
            made->weaponViews.insert(type);
        }
        return made;
    }
    void TearDown() override {
        view.reset();
        StoreFixture::TearDown();
    }
    // The view has to exist first, and the binding has to precede any AddDice. Passing false
    // leaves the player without a view, which is the case where no dice can be offered.
    std::unique_ptr<TetrisPlayerController> MakePlayer(bool bindView = true) {
        auto player = std::make_unique<TetrisPlayerController>(game, level, upgrades);
        player->RefreshAvailableDicesForLevel(1);
        if (bindView) view->link.Bind(player->ViewLink());
        return player;
    }
    // Looks the kind up in the current view, so after a test replaces `view` the result comes from
    // the new one.
    std::shared_ptr<Models::TetrisDiceModel> Kind(WeaponType type) { return view->config.GetDiceModel(type); }
    // Lists the weapons in the order in which the player would offer them, so comparisons also
    // check that order.
    static std::vector<WeaponType> Offered(const TetrisPlayerController& player) {
        std::vector<WeaponType> out;
        for (const auto& dice : player.AvailableDices()) out.push_back(dice->WeaponType);
        return out;
    }

    Host* host = nullptr;
    std::shared_ptr<Morvane::Configs::GameConfig> game;
    std::shared_ptr<Morvane::Configs::TetrisLevelModel> level =
        std::make_shared<Morvane::Configs::TetrisLevelModel>();
    std::shared_ptr<Morvane::Logic::DicesUpgrades> upgrades;
    FakeField field;
    std::unique_ptr<FakePlayerView> view;
};

TEST_F(TetrisPlayerTest, AddingADiceTakesItsSavedFacesAndStopsOfferingItsWeapon) {
    auto player = MakePlayer();
    EXPECT_EQ(player->LevelModel(), level);
    EXPECT_EQ(player->TetrisView(), view.get());

    // The Machinegun shows where the faces come from: its Tetris kind says 1 to 6, the stored dice
    // 10 to 15, and the stored ones win.
    EXPECT_TRUE(player->AddDice(Kind(WeaponType::Machinegun)));
    ASSERT_EQ(player->DicesCount(), 1);
    const auto& dice = player->Dices()[0];
    EXPECT_EQ(dice->ID(), 0) << "the first dice reads the first placement's column";
    EXPECT_EQ(dice->GetSideValue(0), 10);
    EXPECT_EQ(dice->GetSideValue(5), 15);
    EXPECT_EQ(Offered(*player), (std::vector{WeaponType::Saw, WeaponType::Laser, WeaponType::Rocket}));

    // Laser is taken out of turn. The next offer must still be Saw, the first weapon left on the
    // list, rather than the one following Laser.
    player->AddDice(Kind(WeaponType::Laser));
    EXPECT_EQ(player->Dices()[1]->GetSideValue(0), 1) << "no stored faces differ: the kind's sides";
    ASSERT_NE(player->NeedNextDice(), nullptr);
    EXPECT_EQ(player->NeedNextDice()->WeaponType, WeaponType::Saw) << "two dice: the first still on offer";

    player->AddedNextDice();
    EXPECT_EQ(player->DicesCount(), 3);
    EXPECT_EQ(player->Dices()[2]->Model()->WeaponType, WeaponType::Saw);
    EXPECT_EQ(player->NeedNextDice(), nullptr) << "three dice are the most";
    EXPECT_FALSE(player->AddDice(Kind(WeaponType::Rocket)));
    // With three dice there is no next one, so this call must change neither the count nor the
    // list, where Rocket remains.
    player->AddedNextDice();
    EXPECT_EQ(player->DicesCount(), 3);
    EXPECT_EQ(Offered(*player), (std::vector{WeaponType::Rocket}));
}

// A dice can be offered only if the bound view has both a Tetris kind and a weapon view for it.
// Weapons that fail are skipped in the search but not removed from the list.
TEST_F(TetrisPlayerTest, OnlyDiceTheSceneCanShowAreOffered) {
    struct Case {
        const char* name;
        WeaponType missingKind;  // no Tetris dice kind
        WeaponType missingView;  // no weapon view
        bool bindView;
        WeaponType next;  // Unknown: none
    } cases[] = {
        {"every dice can be shown", WeaponType::Unknown, WeaponType::Unknown, true, WeaponType::Machinegun},
        {"no Tetris kind: passed over", WeaponType::Machinegun, WeaponType::Unknown, true, WeaponType::Saw},
        {"no weapon view: passed over", WeaponType::Unknown, WeaponType::Machinegun, true, WeaponType::Saw},
        {"no view bound", WeaponType::Unknown, WeaponType::Unknown, false, WeaponType::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a full view, because the two erasures below would otherwise carry
        // over into the next case.
        view = MakeView();
        // Unknown matches none of the four kinds, so a case using it removes nothing here, and the
        // same holds for the weapon views below.
        std::erase_if(view->config.Dices,
                      [&](const auto& kind) { return kind->WeaponType == c.missingKind; });
        view->weaponViews.erase(c.missingView);
        auto player = MakePlayer(c.bindView);
        auto next = player->NeedNextDice();
        EXPECT_EQ(next ? next->WeaponType : WeaponType::Unknown, c.next);
        player->AddedNextDice();
        EXPECT_EQ(player->DicesCount(), c.next == WeaponType::Unknown ? 0 : 1);
        // Four weapons are on the list at first. Adding one leaves three, whether or not another
        // was skipped on the way.
        EXPECT_EQ(Offered(*player).size(), c.next == WeaponType::Unknown ? 4u : 3u)
            << "a dice passed over stays on the list";
    }
}

TEST_F(TetrisPlayerTest, ADiceTheViewCannotPlaceChangesNothing) {
    // A single placement in column 2: the first dice gets ID 2, and any further one finds no
    // column.
    view->columns = {2};
    auto player = MakePlayer();
    EXPECT_TRUE(player->AddDice(Kind(WeaponType::Saw)));
    // The refusal must leave the player as it was: Laser is still listed afterwards, and the count
    // stays at one.
    EXPECT_FALSE(player->AddDice(Kind(WeaponType::Laser))) << "no placement left";
    EXPECT_FALSE(player->AddDice(nullptr));
    EXPECT_EQ(player->DicesCount(), 1);
    EXPECT_EQ(player->Dices()[0]->ID(), 2);
    EXPECT_EQ(Offered(*player), (std::vector{WeaponType::Machinegun, WeaponType::Laser, WeaponType::Rocket}));
}

TEST_F(TetrisPlayerTest, APlacedBlockIsAttachedWhenSomeDiceReachesIt) {
    auto player = MakePlayer();
    // This block sits in row 3, the top of column 1, and stays on the field. It is refused only
    // because no dice exists yet to reach it.
    EXPECT_FALSE(IBlockController::OnPlaced.Call(true, field.Put(Shape(1), 1, 3))) << "no dice";
    view->columns = {0, 1, 2};
    player->AddDice(Kind(WeaponType::Machinegun));
    player->AddDice(Kind(WeaponType::Saw));
    player->AddDice(Kind(WeaponType::Laser));
    FakeBlock* hanging = field.Put(Shape(1), 1, 2);  // below the head block of column 1
    // The neighbours of (0, 1) are all empty, and so is the top of column 0, so no dice has a way
    // to this block.
    FakeBlock* loose = field.Put(Shape(1), 0, 1);
    // In both calls the first argument is the opposite of the expected answer, so the result
    // cannot be a mere echo of it.
    EXPECT_TRUE(IBlockController::OnPlaced.Call(false, hanging));
    EXPECT_FALSE(IBlockController::OnPlaced.Call(true, loose));
    // Only the dice of column 1 reaches the hanging block. One such dice is enough for the player
    // to answer true.
    EXPECT_FALSE(player->Dices()[0]->CheckBlockAttachment(hanging));
    EXPECT_TRUE(player->Dices()[1]->CheckBlockAttachment(hanging));
    EXPECT_FALSE(player->Dices()[2]->CheckBlockAttachment(hanging));

    // Copies the list, because Dispose empties the player's own. The shared pointers keep the dice
    // alive so that their loops can be checked afterwards.
    auto dice = player->Dices();
    player->Dispose();
    EXPECT_FALSE(IBlockController::OnPlaced.IsBound());
    EXPECT_EQ(player->DicesCount(), 0);
    for (const auto& one : dice) EXPECT_FALSE(one->IsRunning());
}

// The second player takes over the shared hook from the first. Destroying the first must not clear
// a hook that is no longer its own, or placed blocks would get no answer from the living player.
TEST_F(TetrisPlayerTest, ALatePlayerLetsGoOfTheHookOnlyWhenItHoldsIt) {
    auto first = MakePlayer();
    auto second = MakePlayer();
    first.reset();
    EXPECT_TRUE(IBlockController::OnPlaced.IsBound()) << "the newer player still answers";
    second.reset();
    EXPECT_FALSE(IBlockController::OnPlaced.IsBound()) << "a player destroyed without Dispose lets go too";
}

TEST_F(TetrisPlayerTest, TheWallReachesEveryDiceAndStartsItsLoop) {
    auto player = MakePlayer();
    EXPECT_EQ(player->GetRandomDice(), nullptr);
    player->AddDice(Kind(WeaponType::Machinegun));
    player->AddDice(Kind(WeaponType::Saw));
    // Time passes without a wall, and no dice may jump: the wall is what starts the loops.
    Step(10);
    for (const auto& diceView : view->diceViews) EXPECT_TRUE(diceView->jumps.empty());
    auto wall = MakeWall();
    player->SetCurrentWall(wall);
    EXPECT_EQ(player->CurrentWall(), wall);
    Step(2);
    for (const auto& diceView : view->diceViews) EXPECT_EQ(diceView->jumps.size(), 1u);

    // This dice arrives after SetCurrentWall, so its single jump shows that AddDice passes on the
    // wall the player already holds.
    player->AddDice(Kind(WeaponType::Laser));
    Step(2);
    EXPECT_EQ(view->diceViews[2]->jumps.size(), 1u) << "a dice added later gets the wall at once";
    std::set<Logic::TetrisDiceController*> drawn;
    // If the draws are even, the chance that sixty of them miss one of three dice is below one in
    // a billion, so the test needs no fixed seed.
    for (int i = 0; i < 60; ++i) drawn.insert(player->GetRandomDice().get());
    EXPECT_EQ(drawn.size(), 3u);
}

}  // namespace
