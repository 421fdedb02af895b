// The autoplay's own choices on the real Dice screens, each on its own: which card it takes and what it
// buys between levels. The seeded replays show them only as long as their pinned rows stay as they are.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "game/configs/CardConfig.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/ui/CardSelectionUI.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/StartDiceUI.h"

namespace {

using namespace Morvane;
using Configs::CardType;

class AutoplayChoicesTest : public screenstest::ScreensFixture {
  protected:
    /// Plays frames with the bot deciding after each, until `done` or `seconds` of real time.
    template <class Done>
    bool PlayUntil(App::Autoplay& bot, Done done, float seconds = 20) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            bot.AfterFrame(1.0f / 60);
            if (done()) return true;
        }
        return false;
    }
    App::Options Options() const {
        App::Options options;
        options.headless = true;
        options.autoplay = true;
        options.game = Logic::GameType::Dice;
        return options;
    }
    int UpgradesBought() const {
        int bought = 0;
        for (const auto* dice : Game()->DicesUpgrades()->Dices())
            for (const auto& edge : dice->Edges()) bought += edge->Upgrades();
        return bought;
    }
};

TEST_F(AutoplayChoicesTest, ANewDiceCardIsTakenOverTheFirstCardOfTheHand) {
    std::erase_if(config->DicesUpgrades, [](const auto& card) {
        return card->Type != CardType::ChangeOneSide && card->Type != CardType::NewDice;
    });
    Boot(7);  // every dice kind unlocked
    Settle();
    Tap("StartButton");
    Settle();
    Tap("DiceChoice0");
    Settle();
    ASSERT_EQ(Player()->Dices().size(), 1u);

    // A hand with a new dice, but not first.
    UI::CardSelectionUI::Open(Level());
    Settle();
    auto* cards = Ui<UI::CardSelectionUI>();
    ASSERT_NE(cards, nullptr);
    auto suits = [&] {
        const auto& hand = cards->Hand();
        return hand.size() == 3 && hand[0]->Type() != CardType::NewDice &&
               (hand[1]->Type() == CardType::NewDice || hand[2]->Type() == CardType::NewDice);
    };
    for (int reroll = 0; reroll < 100 && !suits(); ++reroll) {
        resources->SetResource(tamsel::ResourcesService::CoinKey, UI::CardSelectionUI::REROLL_PRICE, true);
        Tap("RerollButton");
    }
    ASSERT_TRUE(suits()) << "no fitting hand in 100 deals";

    App::Autoplay bot(Options());
    ASSERT_TRUE(PlayUntil(bot, [&] { return !cards->IsShow(); })) << "the bot took no card";
    EXPECT_EQ(Player()->Dices().size(), 2u) << "the bot took another card";
}

TEST_F(AutoplayChoicesTest, BetweenLevelsItBuysFaceUpgradesWhileTheWalletPaysThenStarts) {
    Boot(2);
    resources->SetResource(tamsel::ResourcesService::CoinKey, 100, true);
    Settle();
    ASSERT_EQ(UpgradesBought(), 0);

    App::Autoplay bot(Options());
    ASSERT_TRUE(PlayUntil(bot, [&] {
        auto* choice = Ui<UI::StartDiceUI>();
        return choice && choice->IsShow();
    })) << "the bot never went on to the dice choice";
    EXPECT_GT(UpgradesBought(), 0);
    const int left = resources->GetResourceValueInt(tamsel::ResourcesService::CoinKey);
    EXPECT_LT(left, 100);
    EXPECT_GE(left, 0);
    auto* upgrades = Ui<UI::DiceUpgradeUI>();
    EXPECT_TRUE(!upgrades || !upgrades->IsShow()) << "the upgrade screen was closed";
}

}  // namespace
