/*
 * Plays the card choice of a running level through button taps and checks what the player would
 * notice: face numbers, coins, sounds, the time scale and which screen is up. The fixture leaves
 * one dice and one kind of card, so the sum of the face numbers tells how many choices were
 * applied. The pause is shared state: the screen holds one count in PauseCounter while it is up,
 * and time runs again only when the count is back at zero.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/configs/CardConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/ui/CardIconView.h"
#include "game/ui/CardSelectionUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/PriceButton.h"
#include "game/ui/ScreensFixture.h"

using namespace Morvane;
using engine::Sound;
using tamsel::PauseCounter;
using UI::CardSelectionUI;

namespace {

/// A running level with the first dice, and a deck of "+2 on one face" cards only, so that every
/// choice shows in the dice's face numbers.
class CardSelectionUITest : public screenstest::ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        std::erase_if(config->DicesUpgrades,
                      [](const auto& card) { return card->Type != Configs::CardType::ChangeOneSide; });
        // Guards the index below, which is undefined on an empty deck; a fatal failure in SetUp
        // also keeps the test body from running.
        ASSERT_FALSE(config->DicesUpgrades.empty());
        // Taken from the first card but expected of whichever card is tapped, so the remaining
        // cards have to share one Value.
        value = static_cast<int>(config->DicesUpgrades[0]->Value);
        Boot();
        Settle();
        Tap("StartButton");
        Settle();
        Tap("DiceChoice0");
        Settle();
        ASSERT_EQ(Player()->Dices().size(), 1u);
    }
    // Sums over all faces, so a test need not know which one a card hit: faces 1, 2 and 3 give 6,
    // and +2 on any one of them gives 8.
    int FaceSum() const {
        int sum = 0;
        for (const auto& dice : Player()->Dices())
            for (const auto& edge : dice->Edges()) sum += edge->Number();
        return sum;
    }
    CardSelectionUI* Cards() const { return Ui<CardSelectionUI>(); }
    void Open() { CardSelectionUI::Open(Level()); }
    /// What a launcher without the open check does: show through the service every time.
    void ShowThroughService() {
        auto data = std::make_shared<tamsel::Hashtable>();
        (*data)[CardSelectionUI::LEVEL_KEY] = Level();
        tamsel::UIService::Show<CardSelectionUI>(data);
    }

    int value = 0;
};

// "+2 on one face" on a face showing 3 reads "3 → 5", and every card names its dice as the dice's
// content does.
TEST_F(CardSelectionUITest, AChangeReadsAsTheFacesNumberAndTheOneItWillHave) {
    Open();
    Settle();
    for (auto& cell : Cards()->Cells()) {
        const auto& card = cell->Card();
        ASSERT_TRUE(card);
        auto* icon = cell->GetComponentInChildren<UI::CardIconView>();
        ASSERT_NE(icon, nullptr);
        int old = std::stoi(icon->_oldValueText->GetText());
        EXPECT_EQ(old, Player()->Dices()[0]->GetEdgeNumber(card->EdgesIndexes()[0]));
        EXPECT_EQ(icon->_newValueText->GetText(), std::to_string(old + value));
        EXPECT_EQ(icon->_arrowText->GetText(), "\xE2\x86\x92");
        EXPECT_EQ(cell->_weaponTag->Text()->GetText(), config->GetDice(card->WeaponType())->Title);
    }
}

TEST_F(CardSelectionUITest, LevelUpsWhileOpenAreOwedChoicesServedWithoutClosing) {
    Sound::ResetCounts();
    Open();
    Settle();
    ASSERT_TRUE(Cards()->IsShow());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Two more requests by different routes while the first is up: each must be owed, giving 2,
    // without a second pause or level-up sound.
    Open();
    ShowThroughService();
    EXPECT_TRUE(Cards()->IsShow());
    EXPECT_EQ(Cards()->CountUpgrades(), 2);
    EXPECT_EQ(PauseCounter::Count(), 1) << "one pause however often it is shown";
    EXPECT_EQ(Sound::PlayedCount(Sound::LEVEL_UP), 1);
    Settle();

    int start = FaceSum();
    // One shown choice plus two owed make three. With value 2 the sum rises by 2, 4 and 6; the
    // first two taps bring a new hand, the third closes the screen.
    for (int choice = 0; choice < 3; ++choice) {
        auto hand = Cards()->Hand();
        Tap("CardButton" + std::to_string(choice));
        EXPECT_EQ(FaceSum(), start + value * (choice + 1));
        // Checked before Settle, so the new hand must be in place, with time still stopped,
        // straight after the tap.
        if (choice < 2) {
            EXPECT_NE(Cards()->Hand(), hand) << "a new hand after choice " << choice;
            EXPECT_TRUE(Cards()->IsShow());
            EXPECT_EQ(engine::Time::TimeScale(), 0);
        }
        Settle();
    }
    EXPECT_FALSE(Cards()->IsShow());
    EXPECT_FALSE(Cards()->IsOpen());
    EXPECT_TRUE(Ui<UI::GameUI>()->IsShow()) << "the in-level screen is back";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(PauseCounter::Count(), 0);
    EXPECT_EQ(Sound::PlayedCount(Sound::CARD), 3);
}

TEST_F(CardSelectionUITest, AHandTakesOneChoiceHoweverItIsTapped) {
    Open();
    Settle();
    int start = FaceSum();
    Tap("CardButton1");
    Tap("CardButton1");
    Tap("CardButton2");
    EXPECT_EQ(FaceSum(), start + value);
    // Card 0 has not been tapped yet but is locked too: a choice ends the whole hand, not just its
    // own button.
    EXPECT_FALSE(Cards()->Cells()[0]->GetButton()->IsInteractable());
    StepSeconds(0.05f);  // the hide animation runs
    Tap("CardButton0");
    Settle();
    EXPECT_EQ(FaceSum(), start + value);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(CardSelectionUITest, AHandThatCannotBeDealtOpensNothing) {
    Player()->RemoveDice(Player()->Dices()[0]->Config()->WeaponType);  // no dice: no card has a target
    Sound::ResetCounts();
    Open();
    Settle();
    EXPECT_FALSE(Cards()->IsShow());
    // A pause taken for a screen that never shows would have nothing to release it and would leave
    // play stopped.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(PauseCounter::Count(), 0);
    EXPECT_EQ(Sound::PlayedCount(Sound::LEVEL_UP), 0);
    EXPECT_TRUE(Ui<UI::GameUI>()->IsShow());
}

TEST_F(CardSelectionUITest, RerollNeedsItsFullPriceAndPaysOnlyForANewHand) {
    // One coin under the price of 250, the closest amount that must still be refused.
    resources->SetResource("coin", 249, true);
    Open();
    Settle();
    auto* reroll = Cards()->RefreshButton();
    ASSERT_EQ(reroll->GetGameObject()->Name(), "RerollButton");
    EXPECT_EQ(reroll->Price(), CardSelectionUI::REROLL_PRICE);
    EXPECT_FALSE(reroll->IsAffordable());
    EXPECT_FALSE(ButtonNamed("RerollButton")->IsInteractable());
    EXPECT_EQ(reroll->_bgImage->GetColor(), reroll->_disabledColor);
    auto hand = Cards()->Hand();
    Tap("RerollButton");
    EXPECT_EQ(resources->GetResourceValue("coin"), 249);
    EXPECT_EQ(Cards()->Hand(), hand);

    resources->SetResource("coin", 250, true);
    EXPECT_TRUE(ButtonNamed("RerollButton")->IsInteractable());
    EXPECT_EQ(reroll->_bgImage->GetColor(), reroll->_enabledColor);
    Tap("RerollButton");
    EXPECT_EQ(resources->GetResourceValue("coin"), 0);
    EXPECT_NE(Cards()->Hand(), hand);
    Tap("RerollButton");
    EXPECT_EQ(resources->GetResourceValue("coin"), 0) << "never below zero";

    // A reroll that could deal nothing costs nothing.
    resources->SetResource("coin", 600, true);
    hand = Cards()->Hand();
    Player()->RemoveDice(Player()->Dices()[0]->Config()->WeaponType);
    Tap("RerollButton");
    EXPECT_EQ(resources->GetResourceValue("coin"), 600);
    EXPECT_EQ(Cards()->Hand(), hand);
}

TEST_F(CardSelectionUITest, ClosingTheChoiceKeepsAnotherPauserPaused) {
    PauseCounter::Push();  // another screen holds the game
    // The screen adds its own pause to the one held, making 2. Closing brings it to 1, so time
    // stays stopped until the Pop below takes it to 0.
    Open();
    Settle();
    Tap("CardButton0");
    Settle();
    EXPECT_FALSE(Cards()->IsShow());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    PauseCounter::Pop();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(CardSelectionUITest, TheScreenAnimatesWhilePlayIsPaused) {
    Open();
    // Caught partway through the fade: an alpha strictly between 0 and 1 while the time scale is 0
    // shows that the fade does not run on scaled time.
    StepSeconds(0.1f);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    auto* group = Cards()->GetComponent<engine::CanvasGroup>();
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    Settle();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

}  // namespace
