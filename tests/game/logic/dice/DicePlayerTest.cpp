/*
 * Follows the dice a player owns during a level, from the grid chosen for it to dice being added,
 * upgraded, removed and disposed. The fixture supplies a game with two grids and four dice, a set
 * of stored upgrades and a host for the routines; MakePlayer combines them and limits the choice
 * to level 1. Dice then enter by kind, as the next one in configuration order, or through a card.
 * The later tests attach a FakeDiceView and step time to see that a dice really shoots, stops and
 * returns its cell.
 */
#include "game/logic/dice/DicePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DiceFakes.h"
#include "engine/core/scene/GameObject.h"
#include "framework/save/SaveService.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/logic/dice/Grid.h"
#include "support/StoreFixture.h"

namespace {

using namespace dicefakes;
using Morvane::Logic::Card;
using Morvane::Logic::DicePlayer;
using Morvane::Logic::DicesUpgrades;

class DicePlayerTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        auto* service = engine::GameObject::Create("Services")->AddComponent<tamsel::SaveService>();
        service->Init([](tamsel::BaseService*, bool) {});
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        // The larger grid is all Laser, a kind that no test here adds to a player, so rolls on it
        // are never doubled and shots come without the multiplier show.
        std::vector<CellSetup> nine(9, CellSetup{WeaponType::Laser});
        // Laser needs level 5 and is therefore left out at level 1. The other three are available,
        // in the order Saw, Machinegun, Rocket. The 2x2 grid is listed first, so the 3x3 fallback
        // can't simply be the first entry.
        game = MakeGame(
            {{WeaponType::Saw, 0},
             {WeaponType::Machinegun, 0},
             {WeaponType::Rocket, 0},
             {WeaponType::Laser, 5}},
            {MakeGrid(2, 2, std::vector<CellSetup>(4, CellSetup{WeaponType::Saw})), MakeGrid(3, 3, nine)});
        upgrades = std::make_shared<DicesUpgrades>(game->Dices);
    }
    std::unique_ptr<DicePlayer> MakePlayer(std::shared_ptr<Configs::DiceLevelConfig> level = nullptr) {
        // Upgrades are shared with the fixture rather than copied, so what a test raises in them
        // beforehand reaches the dice added later.
        auto player = std::make_unique<DicePlayer>(game, std::move(level), upgrades, host);
        player->RefreshAvailableDicesForLevel(1);
        return player;
    }
    std::vector<WeaponType> Kinds(const DicePlayer& player) {
        std::vector<WeaponType> out;
        for (const auto& dice : player.Dices()) out.push_back(dice->Config()->WeaponType);
        return out;
    }

    Host* host = nullptr;
    std::shared_ptr<Configs::GameConfig> game;
    std::shared_ptr<DicesUpgrades> upgrades;
};

TEST_F(DicePlayerTest, GridIsTheLevelsOrTheThreeByThreeOne) {
    auto level = std::make_shared<Configs::DiceLevelConfig>();
    // A level that names no grid is treated like no level at all.
    EXPECT_EQ(MakePlayer(level)->GridSize(), (engine::Vector2Int{3, 3}));
    EXPECT_EQ(MakePlayer(nullptr)->GridSize(), (engine::Vector2Int{3, 3}));
    level->PlayerGrid = game->Grids[0];
    auto player = MakePlayer(level);
    EXPECT_EQ(player->GridSize(), (engine::Vector2Int{2, 2}));
    EXPECT_EQ(player->Grid()->Cells().size(), 4u);
}

TEST_F(DicePlayerTest, DiceAreAddedInConfigurationOrderAfterTheChosenOne) {
    auto player = MakePlayer();
    std::vector<WeaponType> raised;
    player->OnAddedDice.Subscribe([&](const auto& dice) { raised.push_back(dice->Config()->WeaponType); });

    // Machinegun stands second in the configuration. Choosing it first must not skip Saw: the next
    // dice is the earliest one not yet added, which is Saw and then Rocket.
    player->AddedDice(WeaponType::Machinegun);
    ASSERT_NE(player->NeedNextDice(), nullptr);
    EXPECT_EQ(player->NeedNextDice()->WeaponType, WeaponType::Saw);
    // Accepting the card adds the dice through the player passed in, so the list grows just as it
    // does with AddedNextDice.
    Card(MakeCard(Configs::CardType::NewDice), player->NeedNextDice()).AcceptUpgrade(player.get());
    player->AddedNextDice();
    EXPECT_EQ(Kinds(*player), (std::vector{WeaponType::Machinegun, WeaponType::Saw, WeaponType::Rocket}));
    EXPECT_EQ(raised, Kinds(*player));
    EXPECT_EQ(player->NeedNextDice(), nullptr) << "Laser is not available in level 1";

    // With no dice left to offer the call does nothing, and the count stays at three.
    player->AddedNextDice();
    EXPECT_EQ(player->Dices().size(), 3u);

    player->RemoveDice(WeaponType::Saw);
    EXPECT_EQ(Kinds(*player), (std::vector{WeaponType::Machinegun, WeaponType::Rocket}));
    EXPECT_EQ(player->NeedNextDice(), nullptr) << "a removed kind does not come back";
}

TEST_F(DicePlayerTest, DiceAddedDuringTheLevelGetTheShotAndTheStoredNumbers) {
    // Raises the stored first face from 1 to 2 before the player exists; the dice added below must
    // start from that number.
    upgrades->GetUpgrade(WeaponType::Rocket)->Edges()[0]->Upgrade();
    auto player = MakePlayer();
    ShotRecorder shots;
    // Both the shot and the start come before the dice is added, so the player has to pass the
    // shot on to a dice that joins later.
    player->SetShootLogic(shots.Method());
    player->Start();
    StepSeconds(0.5f);

    player->AddedDice(WeaponType::Rocket);
    const auto& dice = player->Dices()[0];
    FakeDiceView view(dice, /*topEdge=*/0);
    EXPECT_EQ(dice->GetEdgeNumber(0), 2);
    // The dice was added at 0.5 s, waits 1.0 s and moves 0.7 s, which puts the shot at 2.2 s; this
    // step reaches 2.3 s.
    StepSeconds(1.8f);
    ASSERT_EQ(shots.shots.size(), 1u);
    EXPECT_EQ(shots.shots[0].diceNumber, 2);
    EXPECT_NEAR(shots.shots[0].time, 0.5 + 1.0 + 0.7, 0.02);

    // The view still holds the dice, so it isn't destroyed here. The silence afterwards shows that
    // its loop was stopped, not just that the object went away.
    player->Dispose();
    EXPECT_TRUE(player->Dices().empty());
    StepSeconds(3.0f);
    EXPECT_EQ(shots.shots.size(), 1u) << "disposing the player stops its dice";
}

TEST_F(DicePlayerTest, RemovedDiceLosesItsViewAndGivesBackItsCell) {
    auto player = MakePlayer();
    player->AddedDice(WeaponType::Saw);
    FakeDiceView view(player->Dices()[0]);
    EXPECT_EQ(player->Grid()->FreeCells().size(), 8u);
    // Removal has to free the cell as well, going from 8 free cells back to 9; otherwise the grid
    // would fill up with places nobody stands on.
    player->RemoveDice(WeaponType::Saw);
    EXPECT_TRUE(view.destroyed);
    EXPECT_TRUE(player->Dices().empty());
    EXPECT_EQ(player->Grid()->FreeCells().size(), 9u);
}

}  // namespace
