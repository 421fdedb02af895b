/*
 * Buys face upgrades on the dice upgrade screen and checks that coins, the dice's data, the labels
 * and the saved settings agree after a tap. Most tests boot at a chosen level, reach the screen
 * from the start screen and look up a dice's panel by weapon type. A panel keeps one selected
 * face, and its upgrade button prices and sells that face, so selecting another face changes what
 * the button offers. The level decides which dice have a page and what the hint about the next
 * dice says.
 */
#include <gmock/gmock.h>

#include "engine/core/storage/SettingsStore.h"
#include "engine/core/ui/Text.h"
#include "game/configs/GameConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/dice/DiceUpgradePriceConfig.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/MainUI.h"
#include "game/ui/ScreensFixture.h"

using namespace Morvane;
using UI::DicePanelView;
using UI::DiceUpgradeUI;

namespace {

class DiceUpgradeUITest : public screenstest::ScreensFixture {
  protected:
    DiceUpgradeUI* Open(int level) {
        Boot(level);
        Settle();
        Tap("UpgradesButton");
        Settle();
        return Ui<DiceUpgradeUI>();
    }
    // Searches hidden panels too and gives null when no panel has the type; callers dereference
    // the result at once, so they must ask for a type the screen has.
    DicePanelView* Panel(WeaponType type) {
        for (auto& panel : Ui<DiceUpgradeUI>()->_panels)
            if (panel->WeaponType() == type) return panel.Get();
        return nullptr;
    }
    std::string Label(engine::Component* c) {
        return c->GetGameObject()->GetComponentInChildren<engine::Text>(true)->GetText();
    }
};

TEST_F(DiceUpgradeUITest, AFaceUpgradePaysTheListedPriceAndShowsTheNextOne) {
    auto prices = std::make_shared<Configs::DiceUpgradePriceConfig>();
    // Entry n is the price of upgrade n + 1: the first costs 10 and takes 35 coins to 25, the
    // second costs 20. The list goes into the config before Open boots the game.
    prices->Prices = {10, 20};
    auto gun = config->Dices[0].Dice;
    gun->Edges[0].Prices = prices;
    int number = gun->Edges[0].Number;
    auto* screen = Open(1);
    resources->SetResource("coin", 35, true);
    auto* panel = Panel(gun->WeaponType);
    ASSERT_TRUE(panel->GetGameObject()->ActiveSelf());
    auto* upgrade = panel->_upgradeBtn.Get();
    ASSERT_EQ(upgrade->GetGameObject()->Name(), "UpgradeFaceButton");
    ASSERT_EQ(panel->SelectedEdge(), panel->Dice()->Edges()[0].get()) << "the first face starts selected";
    EXPECT_EQ(upgrade->Price(), 10);
    EXPECT_EQ(upgrade->_priceText->Text()->GetText(), "10");

    Tap("UpgradeFaceButton", panel->GetTransform());
    EXPECT_EQ(resources->GetResourceValue("coin"), 25);
    EXPECT_EQ(upgrade->Price(), 20);
    EXPECT_EQ(upgrade->_priceText->Text()->GetText(), "20");
    EXPECT_EQ(panel->Dice()->Edges()[0]->Number(), number + 1);
    EXPECT_EQ(Label(panel->_edgeBtns[0].Get()), std::to_string(number + 1));
    EXPECT_EQ(panel->_diceView->FaceText(0), std::to_string(number + 1));
    std::string stored = engine::SettingsStore::GetString(Logic::DicesUpgrades::FILENAME);
    // The purchase must already be in the settings while the screen is still open. A face bought
    // once from 3 is stored with number 4 and 1 upgrade.
    EXPECT_NE(stored.find("{\"_number\":" + std::to_string(number + 1) + ",\"_upgrades\":1}"),
              std::string::npos)
        << stored;

    resources->SetResource("coin", 15, true);
    Tap("UpgradeFaceButton", panel->GetTransform());  // 20 of 15: refused
    EXPECT_EQ(resources->GetResourceValue("coin"), 15);
    EXPECT_EQ(panel->Dice()->Edges()[0]->Number(), number + 1);
    EXPECT_FALSE(upgrade->IsAffordable());
    (void)screen;
}

TEST_F(DiceUpgradeUITest, AFaceWithNothingLeftToBuyShowsMaxAndTakesNoCoins) {
    auto prices = std::make_shared<Configs::DiceUpgradePriceConfig>();
    // A single price, so one purchase buys the face out: 100 coins become 90 and there is no next
    // entry to show.
    prices->Prices = {10};
    auto gun = config->Dices[0].Dice;
    gun->Edges[0].Prices = prices;
    Open(1);
    resources->SetResource("coin", 100, true);
    auto* panel = Panel(gun->WeaponType);
    auto* upgrade = panel->_upgradeBtn.Get();
    Tap("UpgradeFaceButton", panel->GetTransform());
    ASSERT_EQ(resources->GetResourceValue("coin"), 90);

    EXPECT_TRUE(upgrade->IsSoldOut());
    EXPECT_EQ(upgrade->_priceText->Text()->GetText(), "MAX");
    EXPECT_FALSE(upgrade->_priceText->Icon()->GetGameObject()->ActiveSelf()) << "no coin beside MAX";
    EXPECT_FALSE(upgrade->GetGameObject()->GetComponent<engine::Button>()->IsInteractable());
    // Calling it directly bypasses the disabled button, so the refusal has to come from OnClick
    // itself.
    upgrade->OnClick();  // even a click that reaches it
    EXPECT_EQ(resources->GetResourceValue("coin"), 90);
    EXPECT_EQ(panel->Dice()->Edges()[0]->Upgrades(), 1);

    // Another face still for sale shows its price again, coin and all.
    Tap("EdgeButton1", panel->GetTransform());
    EXPECT_FALSE(upgrade->IsSoldOut());
    EXPECT_EQ(upgrade->_priceText->Text()->GetText(), std::to_string(upgrade->Price()));
    EXPECT_TRUE(upgrade->_priceText->Icon()->GetGameObject()->ActiveSelf());
    Tap("EdgeButton0", panel->GetTransform());
    EXPECT_TRUE(upgrade->IsSoldOut()) << "and the bought-out face MAX again";
}

TEST_F(DiceUpgradeUITest, TappingAFaceSelectsItOnTheButtonsAndTheDice) {
    Open(1);
    auto* panel = Panel(WeaponType::Machinegun);
    Tap("EdgeButton3", panel->GetTransform());
    auto* face = panel->Dice()->Edges()[3].get();
    EXPECT_EQ(panel->SelectedEdge(), face);
    // Walks the whole row, so a button wrongly left selected fails too: only index 3 may be on.
    for (size_t i = 0; i < panel->_edgeBtns.size(); ++i)
        EXPECT_EQ(panel->_edgeBtns[i]->IsSelected(), i == 3) << i;
    EXPECT_EQ(panel->_diceView->SelectedIndex(), 3);
    // Gives the selected face time to grow past 1.2 while an unselected one stays at 1.
    StepSeconds(0.3f);
    EXPECT_GT(panel->_diceView->_faces[3]->GetTransform()->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(panel->_diceView->_faces[0]->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(panel->_upgradeBtn->Price(), panel->Dice()->GetEdgePrice(face));
    const std::string arrow = " \xE2\x86\x92 ";
    int number = face->Number();
    EXPECT_EQ(panel->_nextText->GetText(), std::to_string(number) + arrow + std::to_string(number + 1));
    // Ample coins, so the price does not stop the purchase. The preview then moves on by one: a
    // face at 4 goes from "4 → 5" to "5 → 6".
    resources->SetResource("coin", 100000, true);
    Tap("UpgradeFaceButton", panel->GetTransform());
    EXPECT_EQ(panel->_nextText->GetText(), std::to_string(number + 1) + arrow + std::to_string(number + 2));
}

TEST_F(DiceUpgradeUITest, OnlyUnlockedDiceGetAPage) {
    struct Case {
        int level;
        std::vector<WeaponType> shown;
    };
    for (auto c : {Case{1, {WeaponType::Machinegun}},
                   Case{5, {WeaponType::Machinegun, WeaponType::Saw, WeaponType::Laser}}}) {
        // The second case boots again within the same test, so what the first left running is
        // cleared first.
        engine::Engine::Reset();
        auto* screen = Open(c.level);
        // Collected in panel order, so the comparison checks the order of the pages as well as
        // which dice have one.
        std::vector<WeaponType> shown;
        for (auto& panel : screen->_panels)
            if (panel->GetGameObject()->ActiveSelf()) shown.push_back(panel->WeaponType());
        EXPECT_EQ(shown, c.shown) << c.level;
        EXPECT_EQ(screen->_scrollSnap->PageCount(), static_cast<int>(c.shown.size()));
        EXPECT_EQ(screen->_swipeHint->ActiveSelf(), c.shown.size() > 1) << "swipe only to another page";
        EXPECT_EQ(screen->_nextDiceTag->Text()->GetText(), UI::DiceUpgradeUI::NextDiceText(*config, c.level));
        // The page names its dice as the dice's content does.
        auto* first = Panel(c.shown.front());
        EXPECT_EQ(first->_titleTag->Text()->GetText(), config->GetDice(c.shown.front())->Title);
    }
}

TEST(DiceUpgradeNextDice, NamesTheNextLevelThatBringsADiceUntilAllAreThere) {
    Configs::GameConfig config;
    // The number is the level after which a dice comes. The expected texts name the lowest one not
    // below the current level: at level 2 that is still 2, since that level is not finished yet,
    // at 3 it is 4, and past 4 nothing is left, so the text is empty.
    for (int after : {0, 2, 4}) config.Dices.push_back({after, std::make_shared<Configs::DiceConfig>()});
    for (auto [level, text] : std::vector<std::pair<int, std::string>>{{1, "NEXT DICE AFTER LEVEL 2"},
                                                                       {2, "NEXT DICE AFTER LEVEL 2"},
                                                                       {3, "NEXT DICE AFTER LEVEL 4"},
                                                                       {5, ""}})
        EXPECT_EQ(UI::DiceUpgradeUI::NextDiceText(config, level), text) << level;
}

TEST_F(DiceUpgradeUITest, ADiceWithoutFacesOffersNothingToBuy) {
    Open(1);
    resources->SetResource("coin", 100, true);
    Logic::DiceUpgrade faceless(WeaponType::Machinegun);
    auto* panel = Panel(WeaponType::Machinegun);
    panel->Init(&faceless, true);
    EXPECT_EQ(panel->SelectedEdge(), nullptr);
    EXPECT_FALSE(panel->_upgradeBtn->GetGameObject()->ActiveSelf());
    // The hidden button is clicked directly: with no face selected, OnClick must cope with the
    // null and take no coins.
    panel->_upgradeBtn->OnClick();
    EXPECT_EQ(resources->GetResourceValue("coin"), 100);
    // The panel outlives the local faceless, so it is cleared while that object still exists.
    panel->Clear();
}

TEST_F(DiceUpgradeUITest, BackReturnsToTheStartScreen) {
    Open(1);
    Tap("CloseButton");
    Settle();
    EXPECT_FALSE(Ui<DiceUpgradeUI>()->IsShow());
    EXPECT_TRUE(Ui<UI::MainUI>()->IsShow());
}

}  // namespace
