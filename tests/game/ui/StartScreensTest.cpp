/*
 * Follows the player from the start screen through the dice choice into the level, then checks the
 * in-level screen's coins and experience. StartScreensTest boots inside each test, as the level
 * number decides which dice are offered, while GameScreenTest starts a level in its SetUp. Input
 * goes through Tap() and payments through the resources service; the results are read from the
 * screens' own views, the sound counts and the stored settings.
 */
#include <gmock/gmock.h>

#include "engine/core/storage/SettingsStore.h"
#include "engine/core/ui/RectTransformUtility.h"
#include "engine/core/ui/Text.h"
#include "game/logic/Xp.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Dice.h"
#include "game/ui/CardSelectionCellView.h"
#include "game/ui/FlyResourceView.h"
#include "game/ui/GameUI.h"
#include "game/ui/MainUI.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/StartDiceUI.h"
#include "game/ui/XpView.h"

using namespace Morvane;
using engine::Sound;

namespace {

class StartScreensTest : public screenstest::ScreensFixture {
  protected:
    // Looks at direct children only and keeps their order, so the lists can be compared with
    // ElementsAre. Inactive children are left out.
    std::vector<std::string> ActiveChildren(engine::Transform* t) {
        std::vector<std::string> names;
        for (int i = 0; i < t->ChildCount(); ++i)
            if (t->GetChild(i)->GetGameObject()->ActiveSelf())
                names.push_back(t->GetChild(i)->GetGameObject()->Name());
        return names;
    }
};

TEST_F(StartScreensTest, StartScreenLeadsToTheDiceChoiceAndItsFirstTapStartsTheLevelOnce) {
    Boot();
    Step();
    ASSERT_NE(Ui<UI::MainUI>(), nullptr);
    EXPECT_TRUE(Ui<UI::MainUI>()->IsShow());
    Settle();
    Tap("StartButton");
    Settle();
    auto* choice = Ui<UI::StartDiceUI>();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->IsShow());
    EXPECT_FALSE(Ui<UI::MainUI>()->IsShow());
    ASSERT_EQ(choice->CellViews().size(), 1u) << "level 1 offers the first dice only";
    EXPECT_EQ(choice->CellViews()[0]->GetGameObject()->Name(), "DiceChoice0");

    int starts = 0;
    // Subscribed before the tap, since the level starts within the click itself.
    Level()->OnStart.Subscribe([&] { ++starts; });
    Tap("DiceChoice0");
    Tap("DiceChoice0");  // a second tap before the screen has gone
    EXPECT_EQ(Player()->Dices().size(), 1u);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Game()->IsStart());
    // Tap() raises the click even on a button that is not interactable. The second tap above
    // therefore tested the choice's own guard, and this line tests the visible lock.
    EXPECT_FALSE(choice->CellViews()[0]->GetButton()->IsInteractable());
    Settle();
    EXPECT_TRUE(Ui<UI::GameUI>()->IsShow());
    EXPECT_EQ(Player()->Dices().size(), 1u);
    // Counted since the reset in SetUp. A lower bound leaves open whether the ignored second tap
    // clicks as well.
    EXPECT_GE(Sound::PlayedCount(Sound::BUTTON), 2);
}

TEST_F(StartScreensTest, FourDiceFillTheFirstLineAndPutTheFourthOnTheSecond) {
    Boot(7);  // every dice is unlocked after level 6
    Settle();
    Tap("StartButton");
    Settle();
    auto* choice = Ui<UI::StartDiceUI>();
    ASSERT_EQ(choice->CellViews().size(), 4u);
    // The first line holds three cells, so of four dice the numbers 0 to 2 stay there and number 3
    // moves down.
    EXPECT_THAT(ActiveChildren(choice->_cellsParentLine1),
                testing::ElementsAre("DiceChoice0", "DiceChoice1", "DiceChoice2"));
    EXPECT_THAT(ActiveChildren(choice->_cellsParentLine2), testing::ElementsAre("DiceChoice3"));
    // The two backgrounds exclude each other: with the second line in use, only the second one is
    // active.
    EXPECT_FALSE(choice->_bgLine1->ActiveSelf());
    EXPECT_TRUE(choice->_bgLine2->ActiveSelf());
    // Each cell shows its dice kind's background and the dice with its stored numbers.
    auto* fourth = choice->CellViews()[3].Get();
    EXPECT_EQ(fourth->Card()->WeaponType(), config->Dices[3].Dice->WeaponType);
    // Compares both ways: the background of the card's kind must be on and those of other kinds
    // off.
    for (auto& bg : fourth->_bgs)
        EXPECT_EQ(bg.Bg->ActiveSelf(), bg.WeaponType == fourth->Card()->WeaponType());
    EXPECT_TRUE(fourth->_diceUI->GetGameObject()->ActiveSelf());
    EXPECT_EQ(fourth->_diceUI->FaceText(0), std::to_string(config->Dices[3].Dice->Edges[0].Number));

    // Taken from the middle of the list, so a choice that handed over the first or last dice would
    // show.
    Tap("DiceChoice2");
    ASSERT_EQ(Player()->Dices().size(), 1u);
    EXPECT_EQ(Player()->Dices()[0]->Config(), config->Dices[2].Dice);
}

TEST_F(StartScreensTest, MuteSwitchIsStoredAndReadWhenTheScreenStarts) {
    Boot();
    Settle();
    // The label belongs to the screen built by the first Boot() and is not read again after the
    // engine reset below.
    auto* label = ButtonNamed("MuteButton")->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(label->GetText(), "SOUND: ON");
    Sound::ResetCounts();
    Tap("MuteButton");
    EXPECT_TRUE(Sound::IsMuted());
    // The order inside the handler matters: the click plays before muting but after unmuting, so
    // the switch is heard both ways. Doing it in one fixed order would silence one of them.
    EXPECT_EQ(Sound::PlayedCount(Sound::BUTTON), 1) << "the click before muting";
    // The default of -1 tells a missing entry apart from a stored 0.
    EXPECT_EQ(engine::SettingsStore::GetInt(UI::MainUI::MUTED_KEY, -1), 1);
    EXPECT_EQ(label->GetText(), "SOUND: OFF");
    Sound::ResetCounts();
    Tap("UpgradesButton");
    EXPECT_EQ(Sound::PlayedCount(Sound::BUTTON), 0) << "muted";

    // The next scene's start screen reads the stored choice.
    Sound::SetMuted(false);
    engine::Engine::Reset();
    Boot();
    Settle();
    EXPECT_TRUE(Sound::IsMuted());
    Sound::ResetCounts();
    Tap("MuteButton");
    EXPECT_FALSE(Sound::IsMuted());
    EXPECT_EQ(Sound::PlayedCount(Sound::BUTTON), 1) << "the click after unmuting";
    EXPECT_EQ(engine::SettingsStore::GetInt(UI::MainUI::MUTED_KEY, -1), 0);
}

// Starts from a running level with the first dice chosen, so the tests can pay out resources
// straight away.
class GameScreenTest : public StartScreensTest {
  protected:
    void SetUp() override {
        StartScreensTest::SetUp();
        Boot();
        Settle();
        Tap("StartButton");
        Settle();
        Tap("DiceChoice0");
        Settle();
        game = Ui<UI::GameUI>();
        ASSERT_NE(game, nullptr);
    }
    // Collects the numbers in flight below the game screen. Those returned to the pool do not
    // appear, so an empty list means that all flights are over.
    std::vector<UI::FlyResourceView*> Flying() {
        std::vector<UI::FlyResourceView*> out;
        for (auto* view : game->GetComponentsInChildren<UI::FlyResourceView>()) out.push_back(view);
        return out;
    }
    UI::GameUI* game = nullptr;
};

TEST_F(GameScreenTest, AVoxelsCoinsFlyFromItsScreenPointAndItsExperienceMovesTheBar) {
    auto* voxel = engine::GameObject::Create("voxel")->GetTransform();
    voxel->SetPosition({1.5f, 2, 5});
    auto* label = game->_xp->_countText.Get();
    // The experience needed for the first step, read from the configuration so that the test holds
    // when the content is retuned.
    auto first = config->Xp->Levels[0];
    EXPECT_EQ(label->GetText(), "0/" + std::to_string(first)) << "the bar shows the start at once";

    Sound::ResetCounts();
    resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 3, voxel);
    resources->ChangeResource(tamsel::ResourcesService::XpKey, 5, voxel);
    resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 2,
                              nullptr);  // no source: nothing flies
    auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->_valueText->GetText(), "+3");
    // Repeats the route from world to screen to the game screen's local space. Only x is compared,
    // since the flight's rise acts on y.
    engine::Vector3 screen = camera->WorldToScreenPoint(voxel->Position());
    engine::Vector2 expected;
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        game->GetGameObject()->GetRectTransform(), {screen.x, screen.y}, nullptr, expected));
    EXPECT_NEAR(flying[0]->GetGameObject()->GetRectTransform()->AnchoredPosition().x, expected.x, 0.5f);
    // Two coin payments were made, but the one without a source neither flies nor sounds.
    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), 1);
    EXPECT_EQ(label->GetText(), "5/" + std::to_string(first));
    // The counter takes both payments, 3 + 2 = 5, whether or not a number flew.
    auto* counter = Find("CoinInLevel")->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(counter->GetText(), "5");

    // Longer than a flight lasts, so the view is back in the pool before the next payment asks for
    // one.
    StepSeconds(1.2f);
    EXPECT_TRUE(Flying().empty()) << "the number went back to its pool";
    resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 1, voxel);
    EXPECT_EQ(Flying().size(), 1u) << "reused";
}

// A rocket's blast pays many voxels at once: their coins rise as one number, and no number flies over
// the counters at the top or the experience bar at the side.
TEST_F(GameScreenTest, CoinsOfOneMomentAndPlaceFlyAsOneNumberClearOfTheCounters) {
    auto at = [](engine::Vector3 p) {
        auto* t = engine::GameObject::Create("voxel")->GetTransform();
        t->SetPosition(p);
        return t;
    };
    auto* blast = at({1, 0, 5});
    Sound::ResetCounts();
    // Ten payments of 1 in one frame and place add up to a single "+10", while the coin sound
    // stops at its limit per frame.
    for (int i = 0; i < 10; ++i)
        resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 1, blast);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->_valueText->GetText(), "+10");
    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), UI::GameUI::MAX_COIN_SOUNDS_PER_FRAME);
    resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 1, at({-3, 0, 5}));
    EXPECT_EQ(Flying().size(), 2u) << "far apart: its own number";
    // Just past the merging time. The two earlier numbers are still in the air, so the new one
    // makes three.
    StepSeconds(UI::GameUI::MERGE_SECONDS + 0.05f);
    resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 1, blast);
    EXPECT_EQ(Flying().size(), 3u) << "later: its own number";

    // High in the sky and far to the right: the flight is moved inside the fly area.
    StepSeconds(1.2f);
    resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 4, at({6, 9, 5}));
    ASSERT_EQ(Flying().size(), 1u);
    auto* flight = Flying()[0]->GetGameObject()->GetRectTransform();
    auto area = game->_flyArea->GetWorldCorners();
    // Corner 2 is the area's top right one. It is brought into the game screen's space, where the
    // flight's position is measured.
    engine::Vector3 top = game->GetTransform()->InverseTransformPoint(area[2]);
    engine::Vector2 start = flight->AnchoredPosition();
    engine::Rect own = flight->GetRect();
    // Half the number's own size is added to its position, and its rise to the height, so the far
    // edges must stay inside even at the end of the flight. The 0.5 allows for rounding.
    EXPECT_LE(start.x + own.width / 2, top.x + 0.5f);
    EXPECT_LE(start.y + own.height / 2 + Flying()[0]->_rise, top.y + 0.5f);
}

// Needs no fixture, as the height is a pure calculation.
TEST(XpViewFill, IsTheShareOfTheThresholdClampedToTheBar) {
    struct Case {
        int count, maxCount;
        float height;
    };
    // With a bar of 400, 5 of 20 gives 100. 30 of 20 stops at 400, -2 of 10 stops at 0, and a
    // threshold of 0 gives an empty bar instead of a division by zero.
    for (auto c : {Case{5, 20, 100}, Case{0, 10, 0}, Case{20, 20, 400}, Case{30, 20, 400}, Case{3, 0, 0},
                   Case{-2, 10, 0}})
        EXPECT_FLOAT_EQ(UI::XpView::FillHeight(400, c.count, c.maxCount), c.height)
            << c.count << "/" << c.maxCount;
    EXPECT_EQ(UI::XpView::FormatLabel(5, 20), "5/20");
}

TEST_F(GameScreenTest, TheFillFollowsTheExperience) {
    auto* fill = game->_xp->_fillRt.Get();
    // The bar's full height, which has to agree with the one the screen is built with.
    float full = 400;
    EXPECT_FLOAT_EQ(fill->SizeDelta().y, 0);
    int first = config->Xp->Levels[0];
    resources->ChangeResource(tamsel::ResourcesService::XpKey, first / 2.0, nullptr);
    // The expected count is halved as an integer: for a threshold of 5, 2.5 is paid in and the bar
    // is expected to stand at 2.
    EXPECT_FLOAT_EQ(fill->SizeDelta().y, UI::XpView::FillHeight(full, first / 2, first));
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 34) << "the width stays";
}

}  // namespace
