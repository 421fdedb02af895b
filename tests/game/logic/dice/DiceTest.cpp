/*
 * Exercises the roll loop of a single dice in simulated time. Each cycle waits, moves to a free
 * cell, reads the top face, doubles it on a cell of the dice's own kind after a show, shoots and
 * waits again. MakeRow builds a one-row grid with fake cell views, MakeSawDice a dice whose shots
 * are recorded, and a FakeDiceView supplies move time and top face. Tests step the clock past the
 * expected moments and compare recorded times, so their numbers depend on the waits adding up from
 * time zero.
 */
#include "game/logic/dice/Dice.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "DiceFakes.h"
#include "engine/core/Link.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "framework/services/ResourcesService.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/logic/dice/Grid.h"
#include "support/EngineFixture.h"

namespace {

using namespace dicefakes;
using Morvane::Logic::Dice;
using Morvane::Logic::Grid;

class DiceTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        game = MakeGame({});
    }
    /// A grid of one row with the given cells, each with a fake view.
    std::shared_ptr<Grid> MakeRow(const std::vector<CellSetup>& cells) {
        auto grid = std::make_shared<Grid>(game, MakeGrid(static_cast<int>(cells.size()), 1, cells));
        // Only the latest row keeps its views. They are stored in cell order, so cellViews[i]
        // belongs to grid->Cells()[i].
        cellViews.clear();
        for (const auto& cell : grid->Cells()) {
            cellViews.push_back(std::make_unique<FakeGridCellView>());
            cellViews.back()->link.Bind(cell->ViewLink());
        }
        return grid;
    }
    // The loop belongs to the dice from construction on: tests find it running without any start
    // call. The shoot method must be set before time is stepped to the first shot.
    std::shared_ptr<Dice> MakeSawDice(const std::shared_ptr<Grid>& grid) {
        auto dice = std::make_shared<Dice>(MakeDice(WeaponType::Saw), grid, 1.0f, host);
        dice->SetShootMethod(shots.Method());
        return dice;
    }

    Host* host = nullptr;
    std::shared_ptr<Configs::GameConfig> game;
    std::vector<std::unique_ptr<FakeGridCellView>> cellViews;
    ShotRecorder shots;
};

// A wait ends on the first frame at or after its due time, so results may be late by up to one
// frame of 1/60 s, plus a millisecond for rounding.
constexpr double FRAME = 1.0 / 60 + 1e-3;

TEST_F(DiceTest, RollsAfterOneSecondThenEveryTwoSecondsAfterItsMoveAndShot) {
    auto grid = MakeRow({{WeaponType::Laser}});
    auto dice = MakeSawDice(grid);
    FakeDiceView view(dice, /*topEdge=*/2);  // face 2 shows 3
    ASSERT_EQ(dice->Cell(), grid->Cells()[0]);
    EXPECT_TRUE(grid->FreeCells().empty());

    StepSeconds(0.98f);
    EXPECT_TRUE(view.moves.empty());
    // Now at 1.75 s: the first wait ended at 1.0 and the 0.7 s move at 1.7, where the shot left.
    StepSeconds(0.77f);
    ASSERT_EQ(view.moveTimes.size(), 1u);
    EXPECT_NEAR(view.moveTimes[0], 1.0, FRAME);
    ASSERT_EQ(shots.shots.size(), 1u);
    EXPECT_NEAR(shots.shots[0].time, 1.7, FRAME);
    EXPECT_EQ(shots.shots[0].diceNumber, 3);
    EXPECT_EQ(shots.shots[0].weapon, grid->Cells()[0]->Weapon());
    EXPECT_EQ(shots.shots[0].position.z, 3.0f) << "projectiles start at the dice";
    EXPECT_TRUE(cellViews[0]->selected);

    // Now at 4.55 s. The 2 s wait counts from the shot, not from the start of the roll: 1.7 + 2.0
    // = 3.7 for the move and 0.7 more for the shot.
    StepSeconds(2.8f);
    ASSERT_EQ(view.moveTimes.size(), 2u);
    EXPECT_NEAR(view.moveTimes[1], 3.7, FRAME);
    EXPECT_EQ(view.moves[1], grid->Cells()[0]) << "with one free cell it lands where it left";
    ASSERT_EQ(shots.shots.size(), 2u);
    EXPECT_NEAR(shots.shots[1].time, 4.4, FRAME);
    EXPECT_EQ(view.multiplierShows, 0);
}

TEST_F(DiceTest, TopFaceIsDoubledAfterTheMultiplierShowOnACellOfItsOwnKind) {
    // Face index 2 shows 3, doubled to 6 on a Saw cell, where the show adds 0.7 s to the shot at
    // 1.7. Without a view there is no move and the first face's 1 counts: 1 at 1.0 s on Laser, 2
    // at 1.7 s on Saw. A view that reports no face also falls back to 1, but its move still takes
    // time.
    struct Case {
        WeaponType cell;
        bool hasView;
        std::optional<int> topEdge;
        int expected;
        double shotTime;
    } cases[] = {
        {WeaponType::Saw, true, 2, 6, 2.4},
        {WeaponType::Laser, true, 2, 3, 1.7},
        {WeaponType::Saw, false, 2, 2, 1.7},
        {WeaponType::Laser, false, 2, 1, 1.0},
        {WeaponType::Laser, true, std::nullopt, 1, 1.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << static_cast<int>(c.cell) << " view " << c.hasView);
        // Shot times are measured from zero, so each case starts the engine afresh. The host is
        // created again because the previous one belonged to the old run.
        engine::Engine::Reset();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        shots.shots.clear();
        auto grid = MakeRow({{c.cell}});
        auto dice = MakeSawDice(grid);
        // Optional so that a case can run with no view at all, and declared after the dice so that
        // it goes first at the end of the round.
        std::optional<FakeDiceView> view;
        if (c.hasView) view.emplace(dice, c.topEdge);

        StepSeconds(2.5f);
        ASSERT_EQ(shots.shots.size(), 1u);
        EXPECT_EQ(shots.shots[0].diceNumber, c.expected);
        EXPECT_NEAR(shots.shots[0].time, c.shotTime, FRAME);
        if (view) {
            EXPECT_EQ(view->multiplierShows, c.cell == WeaponType::Saw ? 1 : 0);
            // The face is marked as the shot leaves, after a doubled roll's show, and only a face read.
            ASSERT_EQ(view->fired.size(), c.topEdge ? 1u : 0u);
            if (c.topEdge) {
                EXPECT_EQ(view->fired[0].edge, dice->Edges()[size_t(*c.topEdge)]);
                // Exact equality is intended: the mark and the shot happen in the same frame and
                // read the same clock.
                EXPECT_EQ(view->fired[0].time, shots.shots[0].time);
            }
        }
    }
}

TEST_F(DiceTest, AFaceAtIntsEndIsDoubledToItsEndInsteadOfWrapping) {
    auto grid = MakeRow({{WeaponType::Saw}});
    auto dice = MakeSawDice(grid);
    FakeDiceView view(dice, 2);
    // The value is far above what an int holds, so the face stops at INT_MAX. Doubling that would
    // overflow into a negative number and select the wrong row.
    dice->ChangeEdge(2, 3e9f);
    StepSeconds(2.5f);
    ASSERT_EQ(shots.shots.size(), 1u);
    EXPECT_EQ(shots.shots[0].diceNumber, 40) << "the weapon's last row";
}

TEST_F(DiceTest, WithoutAFreeCellItStaysAndTriesAgainNextCycle) {
    auto grid = MakeRow({{WeaponType::Laser, /*locked=*/true, /*price=*/10}});
    auto dice = MakeSawDice(grid);
    FakeDiceView view(dice);
    // A locked cell doesn't count as free, so the dice begins without any place.
    EXPECT_EQ(dice->Cell(), nullptr);

    // The first attempt at 1.0 s finds no cell. It neither moves nor shoots, but the loop goes on
    // to the next 2 s wait.
    StepSeconds(2.0f);
    EXPECT_TRUE(view.moves.empty());
    EXPECT_TRUE(shots.shots.empty());

    auto* resources = engine::GameObject::Create("Resources")->AddComponent<tamsel::ResourcesService>();
    // Exactly the price of the cell, so the purchase uses up the whole amount needed.
    resources->SetResource(tamsel::ResourcesService::CoinInLevelKey, 10, false);
    grid->Cells()[0]->BuyUnlock(*resources);
    // Reaches 3.8 s. The second attempt comes at 1.0 + 2.0 = 3.0 s, not right after the purchase,
    // and its shot follows at 3.7 s.
    StepSeconds(1.8f);
    ASSERT_EQ(view.moveTimes.size(), 1u);
    EXPECT_NEAR(view.moveTimes[0], 3.0, FRAME);
    ASSERT_EQ(shots.shots.size(), 1u);
    EXPECT_EQ(dice->Cell(), grid->Cells()[0]);
}

TEST_F(DiceTest, StoredNumbersAndFaceChanges) {
    auto grid = MakeRow({{WeaponType::Laser}});
    auto dice = MakeSawDice(grid);

    dice->SetUpgrades(nullptr);
    EXPECT_EQ(dice->GetEdgeNumber(5), 6) << "without a record the configured numbers stay";

    Morvane::Logic::DiceUpgrade stored(WeaponType::Saw);
    stored.Init(MakeDice(WeaponType::Saw, {7, 8, 9}));  // fewer faces than the dice
    // Lifts the stored second face from 8 to 9, so the record now reads 7, 9, 9.
    stored.Edges()[1]->Upgrade();
    std::vector<int> changes;
    dice->Edges()[1]->OnChangeNumber.Subscribe([&](int n) { changes.push_back(n); });
    // Numbers are copied face by face as far as the record goes: faces 0 to 2 become 7, 9, 9 and
    // faces 3 to 5 keep 4, 5, 6. The listener on face 1 hears the new number once.
    dice->SetUpgrades(&stored);
    EXPECT_EQ(changes, std::vector<int>{9});
    EXPECT_EQ(dice->GetEdgeNumber(0), 7);
    EXPECT_EQ(dice->GetEdgeNumber(3), 4);
    EXPECT_EQ(dice->Edges()[1]->Upgrades(), 0) << "upgrade counts are not copied";

    // The rows build on each other. Face 2 starts at 9; 1.9 adds 1 and -1.9 takes 1 away, since
    // fractions are cut toward zero. Indexes 6 and -1 change nothing, so the nearest faces keep 6
    // and 7. Once at INT_MAX the face stays there, for a further point as well as for NaN.
    struct Change {
        int index;
        float value;
        int face;
        int expected;
    } table[] = {{2, 1.9f, 2, 10},
                 {2, -1.9f, 2, 9},
                 {6, 1, 5, 6},
                 {-1, 1, 0, 7},
                 {2, 3e9f, 2, INT_MAX},
                 {2, 1, 2, INT_MAX},
                 {2, std::nanf(""), 2, INT_MAX}};
    for (const auto& c : table) {
        dice->ChangeEdge(c.index, c.value);
        EXPECT_EQ(dice->GetEdgeNumber(c.face), c.expected) << c.index << " " << c.value;
    }
    // Reading a face that doesn't exist gives 0 and does not fail.
    EXPECT_EQ(dice->GetEdgeNumber(6), 0);
    EXPECT_EQ(dice->GetEdgeNumber(-1), 0);
}

TEST_F(DiceTest, CooldownShortensTheRunningWaitAndEveryLaterOne) {
    auto grid = MakeRow({{WeaponType::Laser}});
    auto dice = MakeSawDice(grid);
    FakeDiceView view(dice);

    StepSeconds(2.7f);  // shot at 1.7, one second into the 2 s wait
    EXPECT_FLOAT_EQ(dice->Delay(), 2.0f);
    // Takes a quarter off the running wait: begun at 1.7 s, it now ends at 3.2 s instead of 3.7 s.
    // The second already waited still counts.
    dice->DecreaseCooldown(25);
    EXPECT_FLOAT_EQ(dice->Delay(), 1.5f);
    StepSeconds(1.3f);  // t = 4.0: moved at 3.2, shot at 3.9, waiting 1.5 s again
    ASSERT_EQ(view.moveTimes.size(), 2u);
    EXPECT_NEAR(view.moveTimes[1], 3.2, FRAME);
    EXPECT_FLOAT_EQ(dice->Delay(), 1.5f);

    // The running wait began with the shot at 3.9 s and shrinks to 1.2 s, so the third move comes
    // at 5.1 s, within the 5.3 s reached below.
    dice->DecreaseCooldown(20);  // compounds: 2 × 0.75 × 0.8
    StepSeconds(1.3f);
    ASSERT_EQ(view.moveTimes.size(), 3u);
    EXPECT_NEAR(view.moveTimes[2], 3.9 + 1.2, FRAME);
    // Passes the third shot at 5.8 s, so the delay read next belongs to a fresh wait and shows
    // that the shortening lasts.
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(dice->Delay(), 1.2f);
}

TEST_F(DiceTest, PausedGameTimeHoldsEveryTimedWait) {
    auto grid = MakeRow({{WeaponType::Saw}});
    auto dice = MakeSawDice(grid);
    // With no move time, the first wait and the multiplier show are the two timed stretches left
    // before the shot, and each is paused in turn.
    FakeDiceView view(dice, /*topEdge=*/0, /*moveSeconds=*/0);

    StepSeconds(0.5f);
    // Frames keep running while game time stands still; a wait that counted frames or real time
    // would end here.
    engine::Time::SetTimeScale(0);  // as while the cards are offered
    StepSeconds(3.0f);
    EXPECT_TRUE(view.moves.empty()) << "the first wait holds";
    engine::Time::SetTimeScale(1);
    // Half a second was already served before the pause, so 0.52 s completes the first wait.
    // Starting over would need a full second.
    StepSeconds(0.52f);
    ASSERT_EQ(view.moves.size(), 1u);
    EXPECT_EQ(view.multiplierShows, 1);

    engine::Time::SetTimeScale(0);
    StepSeconds(3.0f);
    EXPECT_TRUE(shots.shots.empty()) << "the multiplier show holds";
    engine::Time::SetTimeScale(1);
    // Just over the 0.7 s of the show; none of it had passed during the pause.
    StepSeconds(0.72f);
    EXPECT_EQ(shots.shots.size(), 1u);
}

TEST_F(DiceTest, DisposeStopsTheLoopAndDestroyRemovesTheView) {
    auto grid = MakeRow({{WeaponType::Laser}});
    auto dice = MakeSawDice(grid);
    FakeDiceView view(dice);
    EXPECT_TRUE(dice->IsRunning());
    // Destroy goes further than stopping the loop: the view is told to go, and by resetting its
    // link it also clears the dice's View().
    dice->Destroy();
    EXPECT_TRUE(view.destroyed);
    EXPECT_EQ(dice->View(), nullptr);
    EXPECT_FALSE(dice->IsRunning());
    StepSeconds(3.0f);
    EXPECT_TRUE(shots.shots.empty());
}

TEST_F(DiceTest, ADiceReleasedDuringItsOwnShotEndsCleanly) {
    auto grid = MakeRow({{WeaponType::Laser}});
    auto dice = MakeSawDice(grid);
    int shotsSeen = 0;
    // As when the shot breaks the level's last wall and the level drops its player.
    dice->SetShootMethod(
        [&](std::shared_ptr<Morvane::Weapon>, engine::Vector3, std::shared_ptr<Logic::Voxel>) {
            ++shotsSeen;
            // The dice is stopped and then released while its own loop is still inside this call,
            // so the loop must not rely on the dice once the shot returns.
            dice->Dispose();
            // No FakeDiceView is made in this test because it would hold a reference of its own,
            // and this would no longer drop the test's last one.
            dice.reset();
            return ShotRecorder::Done();
        });
    // Without a view a second shot would be due at 3.0 s, so four seconds are enough to notice a
    // loop that carried on.
    StepSeconds(4.0f);
    EXPECT_EQ(shotsSeen, 1);
    EXPECT_EQ(dice, nullptr);
}

}  // namespace
