/*
 * Checks how the cell views of a grid follow the logic grid behind them: where the tiles stand,
 * which mesh they show, when a lock and its price appear, and how a selected cell is lit. A logic
 * grid is built first and a view over it second, and both keep their cells in the same order, so
 * one index reaches a logic cell and its view. The lock tests also create the resources service
 * before the grid, then call Start on the grid, since the locks appear only at that call.
 */
#include "game/view/dice/GridView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "BoardFixture.h"

#include "engine/core/ui/Canvas.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "game/logic/dice/GridCell.h"
#include "game/view/LightBoxView.h"
#include "game/view/dice/GridCellView.h"

namespace {

using namespace boardtest;
using engine::Vector3;
using tamsel::ResourcesService;

/// Colour channels within a byte's step.
void ExpectColor(engine::Color actual, engine::Color expected) {
    // A byte's step is 1/255, about 0.0039, so 1e-3 is tight enough to tell neighbouring byte
    // values apart while allowing float error.
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

class GridViewTest : public BoardFixture {
  protected:
    // The lock tests call this before they build a grid, so that the coins exist when a price is
    // first compared with them. The Init callback does nothing because the tests read the service
    // directly.
    ResourcesService* BootResources() {
        auto* service = engine::GameObject::Create("Resources")->AddComponent<ResourcesService>();
        service->Init([](tamsel::BaseService*, bool) {});
        return service;
    }
};

TEST_F(GridViewTest, CellsSitRowByRowAroundTheParentsOrigin) {
    // Cells one unit wide make the expected positions whole numbers: index 5 of three columns
    // stands at x = 5 % 3 = 2 and z = 5 / 3 = 1.
    tuning.cellSize = {1, 1};
    auto grid = MakeLogicGrid(3, 3);
    View::GridView* view = MakeGridView(grid);
    ASSERT_EQ(view->Cells().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const Vector3 local = view->Cells()[size_t(i)]->GetTransform()->LocalPosition();
        EXPECT_EQ(local, Vector3(float(i % 3), 0, float(i / 3))) << i;
        EXPECT_EQ(grid->Cells()[size_t(i)]->View(), view->Cells()[size_t(i)].Get()) << i;
    }
    // The parent is shifted back by half the distance between the outer cells, (3 - 1) * 1 / 2 =
    // 1, on both axes. Cell 4 at local (1, 0, 1) then lands on the origin.
    const Vector3 parent = view->CellsParent()->LocalPosition();
    EXPECT_FLOAT_EQ(parent.x, -1);
    EXPECT_FLOAT_EQ(parent.z, -1);
    // The middle cell stands over the grid view's own origin.
    const Vector3 middle = view->Cells()[4]->WorldCenterPosition() - view->GetTransform()->Position();
    EXPECT_NEAR(middle.x, 0, 1e-5f);
    EXPECT_NEAR(middle.z, 0, 1e-5f);
}

TEST_F(GridViewTest, CornersShowTheBorderMeshTurnedOutwards) {
    View::GridView* view = MakeGridView(MakeLogicGrid(3, 3));
    struct Case {
        int cell;
        bool corner;
        float angle;
    };
    // Indices run along x first, so 0, 2, 6 and 8 are the corners of a 3 by 3 grid. The angle is
    // read only for corners; the centre and two edge cells stand for the plain tiles.
    for (auto c : {Case{0, true, 180}, Case{2, true, 90}, Case{6, true, -90}, Case{8, true, 0},
                   Case{4, false, 0}, Case{1, false, 0}, Case{5, false, 0}}) {
        View::GridCellView* cell = view->Cells()[size_t(c.cell)];
        EXPECT_EQ(cell->GetParts().meshBorder->GetGameObject()->ActiveSelf(), c.corner) << c.cell;
        EXPECT_EQ(cell->GetParts().meshCenter->GetGameObject()->ActiveSelf(), !c.corner) << c.cell;
        if (!c.corner) continue;
        // Turned forward vectors are compared instead of angles, because one rotation can be
        // written as -90 or as 270 degrees.
        const Vector3 expected = engine::Quaternion::Euler(0, c.angle, 0) * Vector3::forward();
        const Vector3 actual =
            cell->GetParts().meshBorder->GetTransform()->LocalRotation() * Vector3::forward();
        EXPECT_NEAR((expected - actual).magnitude(), 0, 1e-4f) << c.cell;
    }
}

// Whether the label's texture shows ink within a byte's step of `color` somewhere.
bool Inked(View::GridCellView* cell, engine::Color color) {
    const auto& texture = cell->GetParts().lockLabel->GetMaterial()->MainTexture();
    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x) {
            // Pixels hold bytes and the colour holds fractions, hence the factor 255. A channel of
            // 0.5 becomes 127.5 and matches bytes 125 to 130. Alpha is not compared.
            const engine::Color32 p = texture->GetPixel(x, y);
            if (std::abs(p.r - color.r * 255) < 3 && std::abs(p.g - color.g * 255) < 3 &&
                std::abs(p.b - color.b * 255) < 3)
                return true;
        }
    return false;
}

TEST_F(GridViewTest, TheLockShowsAfterStartAndItsPriceColourFollowsTheLevelCoins) {
    ResourcesService* resources = BootResources();
    // Cell 0 is locked at a price of 50 coins and cell 1 is open, so one grid shows both states.
    auto grid = MakeLogicGrid(2, 1, {{WeaponType::Laser, true, 50}, {WeaponType::Saw}});
    View::GridView* view = MakeGridView(grid);
    View::GridCellView* locked = view->Cells()[0];
    View::GridCellView* open = view->Cells()[1];
    // A frame runs before Start, so a lock that came up from the update alone would be caught
    // here.
    Step();
    EXPECT_FALSE(locked->IsLockShown()) << "no lock before the level starts";
    EXPECT_TRUE(locked->GetParts().iconImage->GetGameObject()->ActiveSelf());

    grid->Start();
    EXPECT_TRUE(locked->IsLockShown());
    EXPECT_FALSE(locked->GetParts().iconImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(open->IsLockShown());
    EXPECT_EQ(locked->GetParts().meshCenter->SharedMaterial(), locked->GetParts().lockedMaterial);
    EXPECT_EQ(locked->PriceColor(), locked->GetParts().unlockUnavailableColor);
    EXPECT_TRUE(Inked(locked, locked->GetParts().unlockUnavailableColor));

    // 49 is one coin short of the price, and the single coin added below reaches exactly 50, so
    // the test pins the comparison at its boundary: equal is enough.
    resources->SetResource(ResourcesService::CoinInLevelKey, 49, false);
    EXPECT_EQ(locked->PriceColor(), locked->GetParts().unlockUnavailableColor);
    grid->Cells()[0]->Click();
    EXPECT_TRUE(grid->Cells()[0]->IsLocked()) << "a tap short of coins opens nothing";
    resources->ChangeResource(ResourcesService::CoinInLevelKey, 1);
    // No frame is stepped after the coins change, so the label must already be redrawn when its
    // pixels are read. The old colour must also be gone from the texture, not just joined by the
    // new one.
    EXPECT_EQ(locked->PriceColor(), locked->GetParts().unlockAvailableColor);
    EXPECT_TRUE(Inked(locked, locked->GetParts().unlockAvailableColor));
    EXPECT_FALSE(Inked(locked, locked->GetParts().unlockUnavailableColor));

    // A tap on the cell buys it with the level's coins; an open cell's tap buys nothing.
    grid->Cells()[0]->Click();
    EXPECT_FALSE(grid->Cells()[0]->IsLocked());
    EXPECT_EQ(resources->GetCoinsInLevel(), 0);
    EXPECT_FALSE(locked->IsLockShown());
    EXPECT_NE(locked->GetParts().meshCenter->SharedMaterial(), locked->GetParts().lockedMaterial);
    // The purchase left 0 coins, which could hide a wrong charge. With 80 in hand, an unchanged
    // amount shows that the open cell took nothing.
    resources->SetResource(ResourcesService::CoinInLevelKey, 80, false);
    grid->Cells()[1]->Click();
    EXPECT_EQ(resources->GetCoinsInLevel(), 80);
}

// The lock is drawn in the world on its own tile, so a dice standing in front hides it, and on the
// largest grid it stays inside its cell.
TEST_F(GridViewTest, EveryLockLiesOnItsOwnTileOfTheLargestGrid) {
    BootResources();
    std::vector<CellSetup> cells(16, CellSetup{WeaponType::Laser, true, 120});
    auto grid = MakeLogicGrid(4, 4, cells);
    View::GridView* view = MakeGridView(grid);
    grid->Start();
    for (View::GridCellView* cell : view->Cells()) {
        ASSERT_TRUE(cell->IsLockShown());
        auto* label = cell->GetParts().lockLabel.Get();
        EXPECT_EQ(label->GetGameObject()->GetComponentInParent<engine::Canvas>(), nullptr)
            << "not on a screen";
        const Vector3 centre = cell->WorldCenterPosition();
        // Vertices are taken to world space and measured from the tile's centre, so the label's
        // own turn and scale count too. One corner past half a tile fails the test.
        for (const auto& vertex : label->GetMesh()->Vertices()) {
            const Vector3 at = label->GetTransform()->TransformPoint(vertex.position) - centre;
            EXPECT_LT(std::abs(at.x), tuning.tileSize / 2);
            EXPECT_LT(std::abs(at.z), tuning.tileSize / 2);
            EXPECT_GT(at.y, 0) << "above the tile";
        }
    }
}

TEST_F(GridViewTest, SelectionLightsOnlyThatCellsOwnBox) {
    View::GridView* view = MakeGridView(MakeLogicGrid(2, 1, {{WeaponType::Laser}, {WeaponType::Saw}}));
    View::LightBoxView* first = view->Cells()[0]->GetParts().lightBox;
    View::LightBoxView* second = view->Cells()[1]->GetParts().lightBox;
    // The second box's colour is read before the first is selected, since the later check needs
    // the untouched value.
    const auto sharedBefore = second->GetParts().renderer->SharedMaterial()->GetColor();
    ASSERT_NE(first->GetParts().renderer->SharedMaterial(), second->GetParts().renderer->SharedMaterial());

    view->Cells()[0]->SetSelected(true);
    // Half a second gives the light time to reach its final colour, which is then compared exactly
    // rather than midway.
    StepSeconds(0.5f);
    EXPECT_TRUE(first->IsShown());
    ExpectColor(first->CurrentColor(), first->GetParts().enabledColor);
    ExpectColor(second->CurrentColor(), sharedBefore);  // the other box keeps its colour
    EXPECT_TRUE(first->GetParts().renderer->HasOwnMaterial());

    view->Cells()[0]->SetSelected(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(first->IsShown());
    ExpectColor(first->CurrentColor(), first->GetParts().disabledColor);
}

TEST_F(GridViewTest, DestroyedViewsLetGoOfTheirCells) {
    auto grid = MakeLogicGrid(2, 1);
    MakeGridView(grid);
    // The logic grid is held here by a shared pointer and outlives its views. The step after the
    // destroy gives it a frame to take effect before the back pointers are read.
    engine::Object::Destroy(platform->GetGameObject());
    Step();
    for (const auto& cell : grid->Cells()) EXPECT_EQ(cell->View(), nullptr);
    grid->Start();  // nothing listens any more
}

}  // namespace
