/*
 * Checks the loop of a dice that stands above a column of blocks: it waits for a wall, jumps to
 * another side, counts the chain of blocks below it, fires with the total and rests. Time is
 * stepped by hand, while fakes for the view, the field and the shots note when each event
 * happened, so the order and the pauses can be compared with computed times. Further tests cover
 * the chain walk, value changes and what happens when the dice is paused, disposed or destroyed.
 * The fakes outlive the dice, which keeps plain pointers to several of them.
 */
#include "game/logic/tetris/TetrisDiceController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "TetrisFakes.h"
#include "engine/core/Link.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "game/logic/dice/DiceFakes.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "support/EngineFixture.h"

namespace {

using namespace tetrisfakes;
using Logic::IBlockController;
using Logic::TetrisDiceController;
using Morvane::WeaponType;

// Tolerance for time checks: one frame at 60 per second plus a millisecond for rounding, about
// 0.0177 s.
constexpr double FRAME = 1.0 / 60 + 1e-3;

class TetrisDiceTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random sides repeat from run to run.
        engine::Random::InitState(5);
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        weapon = std::make_shared<Morvane::Weapon>(dicefakes::MakeWeapon(WeaponType::Laser));
    }
    /// A dice of the given sides (default: every side worth 2) reading column `column`.
    std::unique_ptr<TetrisDiceController> MakeDice(
        int column = 1, std::vector<Models::DiceSideStats> sides = Sides({2, 2, 2, 2, 2, 2}),
        bool withView = true) {
        // Kept in the fixture so that a test can compare it with the dice afterwards. The two
        // durations are copied in here, so they have to be set before this helper is called.
        model = DiceKind(WeaponType::Laser, std::move(sides));
        model->ShootDuration = shootDuration;
        model->AttackCooldown = cooldown;
        auto dice =
            std::make_unique<TetrisDiceController>(column, model, weapon, withView ? &view->link : nullptr,
                                                   field.controller.get(), host, shots.Method());
        dice->OnSpawnText.Subscribe([this](int value) { popups.push_back(value); });
        dice->OnShootStarted.Subscribe([this] { shootStarts.push_back(engine::Time::TimeSinceStart()); });
        return dice;
    }

    Host* host = nullptr;
    float shootDuration = 0.3f;
    float cooldown = 1;
    std::shared_ptr<Morvane::Weapon> weapon;
    std::shared_ptr<Models::TetrisDiceModel> model;
    FakeField field;
    // Optional so that a loop over cases can rebuild the view in place with emplace().
    std::optional<FakeDiceView> view{std::in_place};
    dicefakes::ShotRecorder shots;
    std::vector<int> popups;
    std::vector<double> shootStarts;
};

TEST_F(TetrisDiceTest, WaitsForAWallThenJumpsCountsItsChainAndFiresWithTheTotal) {
    // Column 1 from the top: blocks worth 1, 1 and 3.
    FakeBlock* head = field.Put(Shape(1), 1, 3);
    FakeBlock* middle = field.Put(Shape(1), 1, 2);
    FakeBlock* bottom = field.Put(Shape(3), 1, 1);
    auto dice = MakeDice();
    EXPECT_EQ(dice->CurrentSideID(), 0);
    EXPECT_EQ(view->texts.size(), 6u) << "every side shows its value from the start";

    // A full second passes without a wall, which puts the expected time of the first jump at 1.0.
    StepSeconds(1.0f);
    EXPECT_TRUE(view->jumps.empty()) << "no wall, no jump";
    dice->SetCurrentWall(MakeWall());
    StepSeconds(1.8f);
    ASSERT_EQ(view->jumps.size(), 1u);
    const double jump = view->jumpTimes[0];
    EXPECT_NEAR(jump, 1.0, 2 * FRAME);

    // Counting begins when the jump ends, and the pulses follow from the bottom up, 0.1 s apart.
    const double landed = jump + view->jumpSeconds;
    ASSERT_EQ(bottom->pulses.size(), 1u);
    ASSERT_EQ(middle->pulses.size(), 1u);
    ASSERT_EQ(head->pulses.size(), 1u);
    EXPECT_NEAR(bottom->pulses[0], landed, FRAME) << "the farthest block first";
    EXPECT_NEAR(middle->pulses[0], landed + 0.1, FRAME);
    EXPECT_NEAR(head->pulses[0], landed + 0.2, FRAME);
    // The chain adds 1 + 1 + 3 = 5, shown as a single popup; with the side's own 2 the dice fires
    // with 7.
    EXPECT_EQ(popups, (std::vector{5}));
    EXPECT_EQ(view->texts[dice->CurrentSideID()], "7");
    ASSERT_EQ(shots.shots.size(), 1u);
    EXPECT_EQ(shots.shots[0].diceNumber, 7);
    // Three blocks take 0.3 s, then 0.1 and 0.75 s pass: the shot comes 1.15 s after landing.
    EXPECT_NEAR(shots.shots[0].time, landed + 0.3 + 0.1 + 0.75, 2 * FRAME);
    EXPECT_EQ(shots.shots[0].position.z, 6.0f) << "projectiles leave from the dice";
    ASSERT_EQ(shootStarts.size(), 1u);

    // Rest: the shot's 0.3 s and the cooldown of 1 s; the next jump wipes the total.
    StepSeconds(1.0f);
    // One second after the stepping stopped the rest of 1.3 s is not over, so there is still no
    // second jump.
    EXPECT_EQ(view->jumps.size(), 1u);
    StepSeconds(0.4f);
    ASSERT_EQ(view->jumps.size(), 2u);
    EXPECT_NEAR(view->jumpTimes[1], shots.shots[0].time + 1.3, 2 * FRAME);
    // The side that showed 7 is back to its own 2; the chain's total is not added to the side for
    // good.
    EXPECT_EQ(view->texts[view->jumps[0]], "2");
}

TEST_F(TetrisDiceTest, WithoutAChainTheBareSideFiresAtOnce) {
    struct Case {
        const char* name;
        int column;
        bool cover;
        int headValue;  // -1: no head block
        int fired;
        bool waits;
    } cases[] = {
        {"empty top cell", 1, false, -1, 2, false},
        {"locked cover on the top cell", 1, true, -1, 2, false},
        {"column left of the field", -1, false, -1, 2, false},
        {"column right of the field", 3, false, -1, 2, false},
        {"head block worth nothing", 1, false, 0, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset removes the old scene, so the host is created anew before the dice that runs
        // on it. The dice of the previous case was destroyed at the end of its own iteration,
        // before the view and field are replaced.
        engine::Engine::Reset();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        field = FakeField();
        view.emplace();
        shots.shots.clear();
        popups.clear();
        FakeCover cover;
        // A cover occupies the top cell without being a block that can be counted, so the column
        // has no chain.
        if (c.cover) field.At(1, 3)->SetBlock(&cover);
        if (c.headValue >= 0) field.Put(Shape(c.headValue), 1, 3);
        auto dice = MakeDice(c.column);
        dice->SetCurrentWall(MakeWall());
        StepSeconds(2.0f);
        ASSERT_FALSE(shots.shots.empty());
        EXPECT_EQ(shots.shots[0].diceNumber, c.fired);
        const double landed = view->jumpTimes[0] + view->jumpSeconds;
        // A head block worth 0 still takes its 0.1 s pulse and the pauses of 0.1 and 0.75 s, hence
        // 0.95 s. Without a chain the shot follows the landing directly.
        EXPECT_NEAR(shots.shots[0].time, landed + (c.waits ? 0.2 + 0.75 : 0.0), 2 * FRAME);
        EXPECT_TRUE(popups.empty());
    }
}

// The walk goes from a block to those below its lowest cells, starting with the central column,
// and follows one branch to its end before the next. In the side-by-side case it goes from head 0
// to block 2 in column 1, to block 3 beneath it, and then to block 1 in column 0; block 3 is met
// again there but already counted.
TEST_F(TetrisDiceTest, ChainWalksDownFromEveryColumnAndCountsEachBlockOnce) {
    struct Case {
        const char* name;
        // Shapes by (value, checkpoints, central x, central y); the first is the head at the top row.
        std::vector<std::tuple<int, std::vector<engine::Vector2>, int, int>> blocks;
        std::vector<int> chain;  // indexes into blocks, in walk order
    } cases[] = {
        {"a bar under a bar: the lower one counted once under both columns",
         {{1, {{1, 0}}, 1, 3}, {2, {{1, 0}}, 1, 2}},
         {0, 1}},
        {"two side by side on one below: the lower one counted once",
         {{1, {{-1, 0}}, 1, 3}, {1, {}, 0, 2}, {1, {}, 1, 2}, {5, {{-1, 0}}, 1, 1}},
         {0, 2, 3, 1}},
        {"a tall head looks below its lowest cell only",
         {{1, {{0, -1}}, 1, 3}, {4, {}, 1, 1}, {9, {}, 0, 2}},
         {0, 1}},
        {"a gap ends the chain", {{1, {}, 1, 3}, {4, {}, 1, 1}}, {0}},
        {"branches are walked depth first",
         {{1, {{-1, 0}, {1, 0}}, 1, 3},
          {1, {}, 1, 2},
          {1, {}, 1, 1},
          {1, {}, 0, 2},
          {1, {}, 2, 2},
          {1, {}, 2, 1}},
         {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field = FakeField();
        std::vector<FakeBlock*> blocks;
        for (const auto& [value, checkpoints, x, y] : c.blocks)
            blocks.push_back(field.Put(Shape(value, checkpoints), x, y));
        // A shape that did not fit would leave its central tile unmarked, and the case would then
        // test a different field from the one described.
        for (auto* block : blocks) ASSERT_EQ(block->central->Block(), block) << "every shape must fit";
        auto dice = MakeDice(1);
        // The head is whatever occupies the top cell of the dice's column, here the first block of
        // each case.
        ASSERT_EQ(dice->HeadBlock(), blocks[0]);
        std::vector<IBlockController*> expected;
        for (int index : c.chain) expected.push_back(blocks[static_cast<size_t>(index)]);
        EXPECT_EQ(dice->GetBlocks(dice->HeadBlock()), expected);
        for (auto* block : blocks) {
            // Attachment must agree with the walk for blocks inside the chain and for those
            // outside it, such as the block beside the tall head.
            const bool inChain = std::find(expected.begin(), expected.end(), block) != expected.end();
            EXPECT_EQ(dice->CheckBlockAttachment(block), inChain);
        }
    }
    // A missing head gives an empty chain, so callers need no check of their own.
    EXPECT_TRUE(MakeDice(1)->GetBlocks(nullptr).empty());
}

TEST_F(TetrisDiceTest, ABlockTakenAwayDuringTheCountIsNeitherPulsedNorCounted) {
    FakeBlock* head = field.Put(Shape(1), 1, 3);
    FakeBlock* bottom = field.Put(Shape(3), 1, 2);
    auto dice = MakeDice();
    dice->SetCurrentWall(MakeWall());
    // Stops 0.05 s after landing, between the bottom block's pulse and the head's, which is due at
    // 0.1 s.
    StepSeconds(0.05f + view->jumpSeconds);
    ASSERT_EQ(bottom->pulses.size(), 1u);
    // The chain was collected before this moment, so a block has to be checked again when its turn
    // comes.
    field.Remove(head);  // picked up before its pulse
    StepSeconds(1.2f);
    EXPECT_TRUE(head->pulses.empty());
    ASSERT_EQ(shots.shots.size(), 1u);
    // The side's 2 and the bottom block's 3 remain; the head's 1 is missing from the total and
    // from the popup.
    EXPECT_EQ(shots.shots[0].diceNumber, 5) << "the block counted before stays counted";
    EXPECT_EQ(popups, (std::vector{3}));
}

TEST_F(TetrisDiceTest, JumpsAlwaysLeaveTheirSideAndNeverHangOnADegenerateDice) {
    struct Case {
        const char* name;
        std::vector<Models::DiceSideStats> sides;
        std::set<int> landed;  // every side expected among the jumps
    } cases[] = {
        {"six sides", Sides({1, 2, 3, 4, 5, 6}), {0, 1, 2, 3, 4, 5}},
        {"one side only", {{0, 4}}, {0}},
        {"all sides share the start id", {{0, 4}, {0, 5}}, {0}},
        {"one id other than the start", {{3, 4}, {3, 5}}, {3}},
        {"no sides at all", {}, {0}},
    };
    // Sides are pairs of id and value, and it is the ids that decide where a jump can go.
    // Duplicate ids offer no other side, so such a dice has to land where it is instead of
    // searching without end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        view.emplace();
        view->jumpSeconds = 0.01f;
        shots.shots.clear();
        // With no shot time and no cooldown, and a jump of 0.01 s, the 400 steps hold at least 50
        // jumps, enough to see each of six sides.
        shootDuration = 0;
        cooldown = 0;
        auto dice = MakeDice(1, c.sides);
        dice->SetCurrentWall(MakeWall());
        Step(400);
        ASSERT_GE(view->jumps.size(), 50u);
        // The last jump may still be in the air when the stepping stops, so the shots may lag by
        // one.
        EXPECT_GE(shots.shots.size() + 1, view->jumps.size()) << "every jump ends in a shot";
        // The start side is 0. A dice whose reachable ids are just {0} has nowhere else to go; one
        // with {3} can leave once and then stays on 3.
        const bool canLeave = c.landed.size() > 1 || *c.landed.begin() != 0;
        if (canLeave) {
            EXPECT_NE(view->jumps[0], 0) << "the first jump leaves the start side";
        }
        // Two equal jumps in a row are allowed only where a single side can be reached, so the
        // loop is skipped there.
        for (size_t i = 1; i < view->jumps.size() && c.landed.size() > 1; ++i)
            ASSERT_NE(view->jumps[i], view->jumps[i - 1]) << "jump " << i;
        EXPECT_EQ(std::set<int>(view->jumps.begin(), view->jumps.end()), c.landed);
    }
}

TEST_F(TetrisDiceTest, CardsAndUpgradesChangeSidesAndCooldown) {
    auto dice = MakeDice(1, Sides({1, 2, 3, 4, 5, 6}));
    // Side 3 holds 4 and the card adds 2, making 6; the dice changes its own copy of the values.
    dice->UpgradeStats(3, 2);
    EXPECT_EQ(dice->GetSideValue(3), 6);
    EXPECT_EQ(view->texts[3], "6") << "shown at once";
    EXPECT_EQ(model->StartDiceStats[3].Value, 4) << "the kind's values never change";
    // An unknown side reads as 0 instead of failing.
    EXPECT_EQ(dice->GetSideValue(9), 0);

    Morvane::Logic::DiceUpgrade upgrade(WeaponType::Laser);
    upgrade.Init(dicefakes::MakeDice(WeaponType::Laser, {7, 8, 9}));
    // Stored faces replace the sides by position: three faces give sides 0 to 2 the values 7, 8
    // and 9. Passing null afterwards does not undo them.
    dice->SetUpgrades(&upgrade);
    dice->SetUpgrades(nullptr);
    EXPECT_EQ(dice->GetSideValue(0), 7);
    EXPECT_EQ(dice->GetSideValue(2), 9) << "by position";
    EXPECT_EQ(dice->GetSideValue(3), 6) << "sides past the stored faces keep theirs";

    // The percentage applies to the current cooldown: 1 becomes 0.8, then 10 percent off that
    // gives 0.72, where plain subtraction would give 0.7.
    dice->DecreaseCooldown(20);
    EXPECT_FLOAT_EQ(dice->Cooldown(), 0.8f);
    dice->DecreaseCooldown(10);
    EXPECT_FLOAT_EQ(dice->Cooldown(), 0.72f) << "cards compound";
}

TEST_F(TetrisDiceTest, SidesAndChainsNearIntsEndFireWithItsEndInsteadOfWrapping) {
    // The chain alone reaches the int limit before the 5 below it and the side's value are added,
    // so the sums have to be capped as well.
    field.Put(Shape(std::numeric_limits<int>::max()), 1, 3);
    field.Put(Shape(5), 1, 2);
    auto dice = MakeDice();
    // Each side is raised because the landing side is random. The first call already hits the
    // limit, and the second shows that one more does not wrap to a negative value.
    for (int side = 0; side < 6; ++side) {
        dice->UpgradeStats(side, std::numeric_limits<int>::max());
        dice->UpgradeStats(side, 1);
    }
    EXPECT_EQ(dice->GetSideValue(0), std::numeric_limits<int>::max());
    dice->SetCurrentWall(MakeWall());
    StepSeconds(3.0f);
    ASSERT_EQ(shots.shots.size(), 1u);
    EXPECT_EQ(view->texts[dice->CurrentSideID()], std::to_string(std::numeric_limits<int>::max()));
    // The text shows the capped total, while the weapon is asked for a row it has.
    EXPECT_EQ(shots.shots[0].diceNumber, 40) << "the weapon's last row";
}

TEST_F(TetrisDiceTest, ACooldownCardShortensTheRestAfterTheShot) {
    auto dice = MakeDice();
    dice->DecreaseCooldown(20);
    dice->SetCurrentWall(MakeWall());
    StepSeconds(3.0f);
    ASSERT_GE(shots.shots.size(), 2u);
    ASSERT_GE(view->jumpTimes.size(), 2u);
    // The column is empty, so the shot falls on the landing, and the gap to the next jump is the
    // shot's 0.3 s plus the shortened 0.8 s.
    EXPECT_NEAR(view->jumpTimes[1] - shots.shots[0].time, 0.3 + 0.8, 2 * FRAME);
}

TEST_F(TetrisDiceTest, PausedTimeStopsTheLoopAndDisposeEndsIt) {
    auto dice = MakeDice();
    dice->SetCurrentWall(MakeWall());
    // Long enough to start the first jump and short enough to be paused before the landing.
    StepSeconds(0.1f);
    ASSERT_EQ(view->jumps.size(), 1u);
    engine::Time::SetTimeScale(0);
    // At time scale 0 these five seconds must not move the loop forward; afterwards it goes on
    // where it stood and fires within 0.6 s.
    StepSeconds(5.0f);
    EXPECT_TRUE(shots.shots.empty());
    engine::Time::SetTimeScale(1);
    StepSeconds(0.6f);
    EXPECT_EQ(shots.shots.size(), 1u);

    // Remembered so that the later check counts the stop made by Dispose and not earlier ones.
    const int stops = view->tweenStops;
    dice->Dispose();
    EXPECT_FALSE(dice->IsRunning());
    EXPECT_EQ(dice->CurrentSideID(), 0);
    EXPECT_GT(view->tweenStops, stops);
    // Longer than the rest of 1.3 s, so a loop still running would have jumped again.
    StepSeconds(3.0f);
    EXPECT_EQ(view->jumps.size(), 1u);
    EXPECT_EQ(shots.shots.size(), 1u);
}

TEST_F(TetrisDiceTest, ADiceGoneDuringItsShotTouchesNothingAfterwards) {
    // Declared before the lambda, which captures it by reference and resets it later. The dice is
    // built by hand because MakeDice would install the recorder as the shoot method.
    std::unique_ptr<TetrisDiceController> dice;
    shots.shots.clear();
    model = DiceKind(WeaponType::Laser, Sides({2, 2, 2, 2, 2, 2}));
    auto ending = [&](std::shared_ptr<Morvane::Weapon>, engine::Vector3,
                      std::shared_ptr<Morvane::Logic::Voxel>) {
        // The dice is destroyed while its own loop is still inside the call to shoot, so the loop
        // must not read a member once this call returns.
        dice.reset();  // the shot ended the level and the level its dice
        // The caller still receives a routine to wait for, one that does not depend on the dice.
        return dicefakes::ShotRecorder::Done();
    };
    dice = std::make_unique<TetrisDiceController>(1, model, weapon, &view->link, field.controller.get(), host,
                                                  ending);
    dice->SetCurrentWall(MakeWall());
    // Steps well past the rest, giving a loop that had survived its dice the time to jump a second
    // time.
    StepSeconds(3.0f);
    EXPECT_EQ(dice, nullptr);
    EXPECT_EQ(view->jumps.size(), 1u);
}

TEST_F(TetrisDiceTest, WithoutAViewItJumpsAtOnce) {
    // Passes a null view link: there is no jump animation to wait for, so landing and shot fall
    // within the first 0.1 s.
    auto dice = MakeDice(1, Sides({2, 2, 2, 2, 2, 2}), /*withView=*/false);
    dice->SetCurrentWall(MakeWall());
    StepSeconds(0.1f);
    ASSERT_EQ(shots.shots.size(), 1u);
    EXPECT_EQ(shots.shots[0].diceNumber, 2);
    // Without a view there is no place to fire from, and z is 0 where the fake view gives 6.
    EXPECT_EQ(shots.shots[0].position.z, 0.0f);
}

}  // namespace
