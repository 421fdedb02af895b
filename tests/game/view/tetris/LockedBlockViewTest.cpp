/*
 * Checks the covers that keep field cells locked until the coins earned in the level pay for them.
 * SetUp puts one lock into the grid config and adds a save service before Build, which creates the
 * cover. The tests set the coins, tap through the pointer and let the opening time run out before
 * they look at the freed cells, the stored lock or the looks of placed blocks.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "FieldFixture.h"
#include "engine/core/Time.h"
#include "framework/save/SaveHelper.h"
#include "framework/save/SaveService.h"
#include "game/logic/tetris/LockState.h"
#include "game/view/UiFactory.h"

namespace {

using namespace fieldtest;

/// A field with one locked column pair centred on (1, 2) at 50 coins, while a level runs.
class LockedBlockViewTest : public FieldFixture {
  protected:
    void SetUp() override {
        FieldFixture::SetUp();
        Models::LockData lock;
        lock.ID = 7;
        lock.BlockModel = column;
        lock.UnlockPrice = 50;
        // The centre (1, 2) and the column pair's offset (0, -1) make the lock hold (1, 2) and (1,
        // 1); the other ten cells stay free.
        lock.ColIndex = 1;
        lock.RowIndex = 2;
        grid->LockData = {lock};
        // The handler reads levelRuns at each call, so a test can stop and restart the level after
        // the field is built.
        TView::LockedBlockView::IsLevelRunning.Bind(this, [this] { return levelRuns; });
        engine::GameObject::Create("Services")
            ->AddComponent<tamsel::SaveService>()
            ->Init([](tamsel::BaseService*, bool) {});
        Build();
        // A fatal check, because the next line indexes the list.
        ASSERT_EQ(field->Covers().size(), 1u);
        cover = field->Covers()[0];
    }
    void TearDown() override {
        // The query is static and its handler captures this, so it must not stay bound once the
        // fixture is gone.
        TView::LockedBlockView::IsLevelRunning.Unbind(this);
        FieldFixture::TearDown();
    }
    void SetCoins(int coins) {
        resources->SetResource(tamsel::ResourcesService::CoinInLevelKey, coins, false);
    }
    /// A tap on the cover's central cell, through the pointer.
    void Tap() {
        Press(cover->CurrentVariant()->Transform->Position(), FINGER);
        Release(FINGER);
    }

    bool levelRuns = true;
    // Not cleared when the cover goes. Once the opening time has passed, tests no longer use it.
    TView::LockedBlockView* cover = nullptr;
};

TEST_F(LockedBlockViewTest, ACoverTakesItsCellsAndShowsItsPrice) {
    EXPECT_EQ(field->Tile(1, 2)->BlockView(), cover);
    EXPECT_EQ(field->Tile(1, 1)->BlockView(), cover);
    EXPECT_EQ(field->Tile(1, 1)->CurrentColor(), field->Tile(1, 1)->occupiedColor);
    EXPECT_EQ(cover->CurrentVariant()->Label(), "50");
    // Only x and z are compared below, which leaves the shape free to stand at another height than
    // the cell.
    const Vector3 shape = cover->CurrentVariant()->Transform->Position(), cell = TileAt(1, 2);
    EXPECT_NEAR(shape.x, cell.x, 1e-4f);
    EXPECT_NEAR(shape.z, cell.z, 1e-4f);
    EXPECT_EQ(cover->Controller(), nullptr) << "no dice counts a cover";
}

TEST_F(LockedBlockViewTest, TheCoverOpensOnlyOnceTheLevelsCoinsReachThePriceAndPaysOnce) {
    // Ten short of the price of 50, so the tap must neither open the cover nor take coins.
    SetCoins(40);
    EXPECT_EQ(cover->CurrentVariant()->LabelColor(), TView::LockedBlockView::UNAFFORDABLE_COLOR);
    Tap();
    EXPECT_FALSE(cover->IsOpened());
    EXPECT_EQ(resources->GetCoinsInLevel(), 40);

    SetCoins(50);
    EXPECT_EQ(cover->CurrentVariant()->LabelColor(), TView::LockedBlockView::AFFORDABLE_COLOR);
    int opened = -1;
    // Declared after `opened`, so it is destroyed first and the handler never outlives the
    // variable it writes to.
    engine::ScopedSubscription record =
        TView::LockedBlockView::OnOpened.Subscribe([&](int id) { opened = id; });
    Tap();
    // Comes while the cover is still opening, when its object is there to be hit again.
    Tap();
    EXPECT_TRUE(cover->IsOpened());
    EXPECT_EQ(resources->GetCoinsInLevel(), 0) << "two taps pay once";
    EXPECT_EQ(opened, 7) << "the cover raises its own lock";
    EXPECT_TRUE(field->Locks()->IsUnlocked(7));

    StepSeconds(TView::LockedBlockView::OPEN_SECONDS + 0.1f);
    EXPECT_TRUE(field->Covers().empty());
    EXPECT_TRUE(field->Tile(1, 2)->IsFree());
    EXPECT_TRUE(field->Tile(1, 1)->IsFree());
    EXPECT_EQ(field->Tile(1, 1)->CurrentColor(), field->Tile(1, 1)->BaseColor());
}

TEST_F(LockedBlockViewTest, TapsArePassedOverWhilePausedOrWhileNoLevelRuns) {
    SetCoins(80);
    engine::Time::SetTimeScale(0);
    // Called directly rather than by a tap. The 80 coins would be enough, so the stopped clock
    // alone refuses it.
    EXPECT_FALSE(cover->TryOpen());
    engine::Time::SetTimeScale(1);
    levelRuns = false;
    Tap();
    EXPECT_FALSE(cover->IsOpened()) << "a tap behind the level-complete screen opens nothing";
    EXPECT_EQ(resources->GetCoinsInLevel(), 80);
    levelRuns = true;
    Tap();
    EXPECT_TRUE(cover->IsOpened());
    // 80 - 50 = 30: the two refused tries cost nothing.
    EXPECT_EQ(resources->GetCoinsInLevel(), 30);
}

TEST_F(LockedBlockViewTest, OpeningALockWorksOutThePlacedBlocksLooksAgain) {
    bool reached = false;
    // The handler's answer picks the look, gray for false. Changing `reached` alone repaints
    // nothing; the looks have to be worked out again, which the opened lock brings about.
    IBlockController::OnPlaced.Bind(this, [&](IBlockController*) { return reached; });
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    // Cell (0, 3) lies outside the cover, so the block can be placed while the lock is still
    // closed.
    Drag(block, TileAt(0, 3));
    ASSERT_EQ(block->CurrentVariant()->ShownMaterial(), single->GrayMaterial.get());
    reached = true;
    SetCoins(50);
    Tap();
    StepSeconds(TView::LockedBlockView::OPEN_SECONDS + 0.1f);
    EXPECT_EQ(block->CurrentVariant()->ShownMaterial(), single->BlockMaterial.get());
}

TEST_F(LockedBlockViewTest, ATapOnAScreenOverTheCoverOpensNothing) {
    SetCoins(50);
    auto* screen = Morvane::View::UiFactory::CreateCanvas("Screen", 0);
    // At 2000 x 2000 the button is larger than the 540 x 960 screen, so it lies over the cover
    // wherever that is drawn.
    Morvane::View::UiFactory::CreateButton("Ok", screen->GetTransform(), "OK", {0, 0}, {2000, 2000},
                                           engine::Color::white());
    Step();
    Tap();
    EXPECT_FALSE(cover->IsOpened());
    EXPECT_EQ(resources->GetCoinsInLevel(), 50);
}

TEST_F(LockedBlockViewTest, AnOpenedLockIsStoredAndHasNoCoverInTheNextField) {
    SetCoins(50);
    Tap();
    StepSeconds(TView::LockedBlockView::OPEN_SECONDS + 0.1f);
    // Compared as exact text, so the order of the keys and the missing spaces matter.
    EXPECT_EQ(tamsel::SaveHelper::LoadText("LockDataSaves.json").value_or(""),
              R"({"LockDataEntries":[{"ID":7,"Unlocked":true}]})");

    // The grid config still lists lock 7, so the missing cover in the new field can only come from
    // the remembered unlock.
    engine::Object::DestroyImmediate(field->GetGameObject());
    Build();
    EXPECT_TRUE(field->Covers().empty());
    EXPECT_TRUE(field->Tile(1, 1)->IsFree());
    // Index 1 is the column pair, which needs both of the cells that were locked.
    spawner->SpawnBlock(&Point(0), 1);
    BlockController* block = Held(Point(0));
    Drag(block, TileAt(1, 2));
    EXPECT_TRUE(block->IsPlaced());
}

TEST_F(LockedBlockViewTest, ABlockFitsOnTheCellsOfAnOpenedCover) {
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    Drag(block, TileAt(1, 1));
    EXPECT_FALSE(block->IsPlaced()) << "the cover holds the cell";
    SetCoins(50);
    Tap();
    StepSeconds(TView::LockedBlockView::OPEN_SECONDS + 0.1f);
    // Drag looks up the shape's position anew, so the refused block is picked up from wherever it
    // went.
    Drag(block, TileAt(1, 1));
    EXPECT_TRUE(block->IsPlaced());
}

using CoverPriceTest = FieldFixture;

// Prices of every length share one text height on their covers.
TEST_F(CoverPriceTest, PricesOfEveryLengthAreDrawnAtOneHeight) {
    // The two locks sit in columns 0 and 2 so that they share no cell. Inside the loop `column` is
    // a number and hides the fixture's shape of that name.
    for (auto [id, price, column] : {std::tuple{0, 20, 0}, std::tuple{1, 100, 2}}) {
        Models::LockData lock;
        lock.ID = id;
        lock.BlockModel = single;
        lock.UnlockPrice = price;
        lock.ColIndex = column;
        grid->LockData.push_back(lock);
    }
    Build();
    ASSERT_EQ(field->Covers().size(), 2u);
    const auto twenty = InkSize(*field->Covers()[0]->CurrentVariant());
    const auto hundred = InkSize(*field->Covers()[1]->CurrentVariant());
    EXPECT_EQ(field->Covers()[1]->CurrentVariant()->Label(), "100");
    // InkSize gives 0 for a blank label, and two blank labels would pass the height comparison
    // below.
    EXPECT_GT(twenty.y, 0);
    EXPECT_NEAR(hundred.y, twenty.y, 1) << "one text height";
    EXPECT_GT(hundred.x, twenty.x) << "a longer price is wider";
}

}  // namespace
