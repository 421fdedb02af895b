/*
 * Tests two overlays of the Tetris scene that both react to the coins in the level: the button
 * that sells a block and the tutorial that opens once a block is affordable. The fixture sets
 * level and coins, builds the HUD, then binds a price and a purchase handler in place of the
 * spawner. Clicks are raised directly on the buttons, which also reaches them when they are not
 * interactable. The tutorial tests watch the shared pause count and time scale as well, because an
 * open tutorial stops play.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/PauseCounter.h"
#include "game/logic/GameService.h"
#include "game/logic/MorvaneGame.h"
#include "game/ui/tetris/BuyBlockButton.h"
#include "game/ui/tetris/TetrisScreens.h"
#include "game/ui/tetris/Tutorial.h"
#include "support/StoreFixture.h"

namespace {

using Morvane::Logic::GameService;
using Morvane::Logic::GameType;
using Morvane::Tetris::Tutorial;
using Morvane::Tetris::View::UI::BuyBlockButton;
using tamsel::PauseCounter;
using tamsel::ResourcesService;

constexpr const char* COINS = ResourcesService::CoinInLevelKey;

/// The purchase button and the tutorial as the Tetris scene builds them, over a real resources service
/// and a price that rises by 10 with each purchase the stand-in spawner accepts.
class TetrisOverlaysTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The count is static, so a pause left open by one test would hold up the next. It is
        // reset on both sides of each test.
        PauseCounter::Reset();
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourcesService>();
        resources->Init([](tamsel::BaseService*, bool) {});
    }
    void TearDown() override {
        PauseCounter::Reset();
        StoreFixture::TearDown();
    }
    /// Builds the overlays for a player on `level` with `coins` in the level.
    void Build(int level, int coins) {
        // Level and coins come first, so the overlays find their values in place when they are
        // built.
        resources->SetResource(ResourcesService::LevelKey, level, true);
        resources->SetResource(COINS, coins, true);
        {
            // The scope covers the building only; price and handlers are bound after it has
            // closed.
            engine::Engine::ConstructionScope scope;
            hud = Morvane::UI::BuildTetrisHud();
        }
        // Reads the member on each call, so a raised price is seen without binding again.
        hud.BuyButton->PriceSource = [this] { return price; };
        hud.BuyButton->OnClick.Bind(this, [this] {
            // Counted before the check for a free point, so a refused request shows up as asked
            // for but not paid.
            ++purchases;
            if (!spawnPointFree) return false;
            // The price rises before the handler returns. The button must therefore charge what it
            // read earlier: 30, not 40.
            price += 10;
            hud.BuyButton->UpdatePrice();
            return true;
        });
        hud.Tutorial->PriceSource = [this] { return price; };
        hud.BuyButton->Init();
        Step();
    }
    int Coins() const { return resources->GetResourceValueInt(COINS); }
    std::string Label() const { return hud.BuyButton->text->GetText(); }
    bool LabelIsGreen() const { return hud.BuyButton->text->GetColor() == hud.BuyButton->greenTextColor; }
    engine::GameObject* Page(size_t i) const { return hud.Tutorial->blocks[i].gameObject.Get(); }

    ResourcesService* resources = nullptr;
    Morvane::UI::TetrisHud hud;
    int price = 30;
    int purchases = 0;
    bool spawnPointFree = true;
};

// Walks over the limit in both directions at a price of 30: 29 coins are too few, 30 are enough,
// and taking 1 away locks the button again. No frame runs in between, so the look has to follow
// the coin change itself.
TEST_F(TetrisOverlaysTest, ThePriceLabelAndLookAreRightBeforeTheFirstPurchaseAndFollowTheCoins) {
    Build(2, 29);
    EXPECT_EQ(Label(), "30");
    EXPECT_FALSE(hud.BuyButton->button->Interactable());
    EXPECT_FALSE(LabelIsGreen());
    resources->SetResource(COINS, 30, true);
    EXPECT_TRUE(hud.BuyButton->button->Interactable());
    EXPECT_TRUE(LabelIsGreen());
    resources->ChangeResource(COINS, -1);
    EXPECT_FALSE(hud.BuyButton->button->Interactable());
}

TEST_F(TetrisOverlaysTest, AClickPaysThePriceReadBeforeThePurchaseOnlyWhenABlockWasMade) {
    struct Case {
        const char* name;
        int coins;
        bool freePoint;
        int askedPurchases;
        int coinsAfter;
        const char* labelAfter;
    };
    // In the first row 100 - 30 leaves 70 and the label moves on to 40. In the second the handler
    // is asked but returns false, so coins and price stay. In the third the click is raised all
    // the same, yet the handler must not be called.
    const Case cases[] = {
        {"free spawn point", 100, true, 1, 70, "40"},
        {"every spawn point taken", 100, false, 1, 100, "30"},
        {"coins below the price", 29, true, 0, 29, "30"},
        {"coins exactly the price", 30, true, 1, 0, "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a new store and HUD. The price and the counter are plain members that
        // SetUp does not touch, so they are put back separately.
        TearDown();
        SetUp();
        price = 30;
        purchases = 0;
        spawnPointFree = c.freePoint;
        Build(2, c.coins);
        hud.BuyButton->button->OnClick.Raise();
        EXPECT_EQ(purchases, c.askedPurchases);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Label(), c.labelAfter);
    }
}

TEST_F(TetrisOverlaysTest, CoinsEarnedDuringAPurchaseAreKept) {
    Build(2, 100);
    hud.BuyButton->OnClick.Bind(this, [this] {
        resources->ChangeResource(COINS, 5);  // a voxel paid out while the block was made
        price += 10;
        return true;
    });
    hud.BuyButton->button->OnClick.Raise();
    // 100 + 5 - 30 = 75. Writing back a balance remembered from before the purchase would give 70
    // and lose the 5.
    EXPECT_EQ(Coins(), 75);
}

// Builds the HUD without Build(), so Init() has not been called when the first frame runs.
TEST_F(TetrisOverlaysTest, AButtonNoSpawnerSetUpSetsItselfUpOnItsFirstUpdate) {
    resources->SetResource(COINS, 100, true);
    {
        engine::Engine::ConstructionScope scope;
        hud = Morvane::UI::BuildTetrisHud();
    }
    hud.BuyButton->OnClick.Bind(this, [] { return true; });
    Step();
    // The price arrives after the button woke (the level binds later): the label catches up.
    hud.BuyButton->PriceSource = [this] { return price; };
    Step();
    EXPECT_EQ(Label(), "30");
    // A change of 0 leaves the balance at 100. The handler here does not raise the price, so each
    // purchase below costs 30.
    resources->ChangeResource(COINS, 0);
    EXPECT_TRUE(LabelIsGreen());
    hud.BuyButton->button->OnClick.Raise();
    EXPECT_EQ(Coins(), 70);
    // The spawner's own call afterwards binds nothing twice.
    hud.BuyButton->Init();
    // A handler bound twice would buy twice on this click and leave 10 instead of 40.
    hud.BuyButton->button->OnClick.Raise();
    EXPECT_EQ(Coins(), 40);
}

// Before the level starts (its price not yet bound, or bound) and while the coins fall short, the
// button is neither green nor clickable: its own colour goes gray with the label.
TEST_F(TetrisOverlaysTest, TheButtonIsGreenAndClickableOnlyWhileARunningLevelsCoinsCoverABoundPrice) {
    auto done = [](tamsel::BaseService*, bool) {};
    // The other tests run without a game service. This one needs it, because a level that exists
    // but has not started must keep the button locked.
    auto* games = engine::GameObject::Create("game")->AddComponent<GameService>();
    games->Init(done);
    ASSERT_TRUE(games->InitGame(GameType::Tetris));
    games->Game()->InitLevel(1);
    resources->SetResource(COINS, 100, true);
    {
        engine::Engine::ConstructionScope scope;
        hud = Morvane::UI::BuildTetrisHud();
    }
    auto* buy = hud.BuyButton;
    buy->OnClick.Bind(this, [this] {
        ++purchases;
        return true;
    });
    // Returns the button's look and checks on the way that its colour, its label and its
    // clickability agree, so each call tests all three.
    auto green = [&] {
        bool look = buy->background->GetColor() == buy->greenButtonColor;
        EXPECT_EQ(look, buy->button->Interactable());
        EXPECT_EQ(look, LabelIsGreen());
        return look;
    };
    Step();
    EXPECT_FALSE(green()) << "no price bound, no level running";
    buy->button->OnClick.Raise();
    EXPECT_EQ(purchases, 0);
    buy->PriceSource = [this] { return price; };
    Step();
    EXPECT_FALSE(green()) << "priced, but the level has not started";
    games->Game()->StartLevel(resources);
    // Set after the start, so the checks do not depend on the balance that starting a level leaves
    // behind.
    resources->SetResource(COINS, 29, true);
    Step();
    EXPECT_FALSE(green()) << "29 coins for a price of 30";
    resources->SetResource(COINS, 30, true);
    EXPECT_TRUE(green());
    buy->button->OnClick.Raise();
    EXPECT_EQ(purchases, 1);
    // 30 - 30 leaves 0, below the price, so the button locks within the same click.
    EXPECT_FALSE(green()) << "the coins are spent";
}

// There are coins enough for the price of 30, so the missing handler is the only reason why
// nothing may be taken.
TEST_F(TetrisOverlaysTest, WithoutAPurchaseHandlerAClickTakesNothing) {
    Build(2, 100);
    hud.BuyButton->OnClick.Unbind(this);
    hud.BuyButton->button->OnClick.Raise();
    EXPECT_EQ(Coins(), 100);
}

// Level 2 with coins for three blocks: nothing but the level number holds the tutorial back.
TEST_F(TetrisOverlaysTest, TheTutorialIsNeverArmedBeyondTheFirstLevel) {
    Build(2, 0);
    EXPECT_FALSE(hud.Tutorial->IsArmed());
    resources->SetResource(COINS, 100, true);
    Step(120);
    EXPECT_FALSE(hud.Tutorial->IsShown());
    EXPECT_EQ(PauseCounter::Count(), 0);
    EXPECT_FALSE(Page(0)->ActiveSelf());
}

// Arming and showing are separate states: armed means waiting for the coins, and opening ends it.
// 29 coins keep it waiting, 30 open it at once.
TEST_F(TetrisOverlaysTest, OnTheFirstLevelItOpensWhenABlockBecomesAffordableAndShowsItsPagesASecondApart) {
    Build(1, 0);
    ASSERT_TRUE(hud.Tutorial->IsArmed());
    resources->SetResource(COINS, 29, true);
    EXPECT_FALSE(hud.Tutorial->IsShown());
    resources->SetResource(COINS, 30, true);
    ASSERT_TRUE(hud.Tutorial->IsShown());
    EXPECT_FALSE(hud.Tutorial->IsArmed());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(hud.Tutorial->background->Enabled());

    const size_t pages = hud.Tutorial->blocks.size();
    ASSERT_GE(pages, 2u);
    auto* close = hud.Tutorial->closeButton->GetGameObject();
    // Paused play does not hold the pages back: they come in real time.
    StepSeconds(0.95f);
    EXPECT_FALSE(Page(0)->ActiveSelf());
    for (size_t i = 0; i < pages; ++i) {
        StepSeconds(0.1f);
        EXPECT_TRUE(Page(i)->ActiveSelf()) << i;
        // The last page has no successor to look at.
        if (i + 1 < pages) {
            EXPECT_FALSE(Page(i + 1)->ActiveSelf()) << i;
        }
        StepSeconds(0.9f);
    }
    // The close button takes its turn like one more page. With two pages it is still hidden at
    // 2.95 s and there at 3.05 s.
    EXPECT_FALSE(close->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(close->ActiveSelf());

    hud.Tutorial->closeButton->OnClick.Raise();
    // Play goes on with the click itself, while the background gets a moment to disappear.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    StepSeconds(0.2f);
    EXPECT_FALSE(hud.Tutorial->background->Enabled());
    EXPECT_FALSE(close->ActiveSelf());
    for (size_t i = 0; i < pages; ++i) EXPECT_FALSE(Page(i)->ActiveSelf()) << i;

    // Once per scene.
    resources->SetResource(COINS, 0, true);
    // The coins cross the price a second time, which opened the tutorial before.
    resources->SetResource(COINS, 100, true);
    EXPECT_FALSE(hud.Tutorial->IsShown());
}

TEST_F(TetrisOverlaysTest, ClosingTheTutorialReleasesOnlyItsOwnPause) {
    Build(1, 0);
    resources->SetResource(COINS, 30, true);
    // Two pauses are now held, the tutorial's and this one.
    PauseCounter::Push();  // another screen opened on top
    StepSeconds(10);
    hud.Tutorial->closeButton->OnClick.Raise();
    // Closing takes the count from 2 to 1. A reset to 0 would start play under the other screen.
    EXPECT_EQ(PauseCounter::Count(), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    PauseCounter::Pop();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(TetrisOverlaysTest, ATapOnTheDimmedBackgroundSkipsThePagesNotYetShown) {
    Build(1, 100);
    // The coins were sufficient from the start, so this change to 101 gives the tutorial a coin
    // event to react to.
    resources->ChangeResource(COINS, 1);
    ASSERT_TRUE(hud.Tutorial->IsShown());
    // Between the first page at 1 s and the second at 2 s, so one page is open and others are
    // pending.
    StepSeconds(1.5f);
    hud.Tutorial->skipButton->OnClick.Raise();
    EXPECT_EQ(PauseCounter::Count(), 0);
    // Long enough for a page still scheduled to turn up after the skip.
    StepSeconds(5);
    for (size_t i = 0; i < hud.Tutorial->blocks.size(); ++i) EXPECT_FALSE(Page(i)->ActiveSelf()) << i;
    EXPECT_FALSE(hud.Tutorial->closeButton->GetGameObject()->ActiveSelf());
}

TEST_F(TetrisOverlaysTest, DestroyingAnOpenTutorialGivesItsPauseBack) {
    Build(1, 0);
    resources->SetResource(COINS, 30, true);
    ASSERT_EQ(PauseCounter::Count(), 1);
    // The tutorial goes without its close button being used, so it must release its pause while
    // being destroyed. Otherwise the static count would stay at 1 with nothing left to lower it.
    engine::Object::Destroy(hud.Tutorial->GetGameObject());
    Step();
    EXPECT_EQ(PauseCounter::Count(), 0);
}

}  // namespace
