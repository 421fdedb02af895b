/*
 * Checks how a grid keeps its list of free cells in step with locking, and how a cell is unlocked
 * with coins earned in the level. Free cells are translated back to their positions in Cells(), so
 * expectations can state both content and order. The final test fires one of two cells of the same
 * kind through a coroutine and looks for effects on the other.
 */
#include "game/logic/dice/Grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DiceFakes.h"
#include "engine/core/scene/GameObject.h"
#include "framework/services/ResourcesService.h"
#include "support/EngineFixture.h"

namespace {

using namespace dicefakes;
using Morvane::Logic::Grid;
using Morvane::Logic::GridCell;
using tamsel::ResourcesService;

class GridTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game = MakeGame({});
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourcesService>();
    }
    // Cells are matched by identity, and one listed twice yields its index twice, so duplicates
    // show up. The result keeps the order of the free list, not that of the grid.
    std::vector<int> FreeIndexes(const Grid& grid) {
        std::vector<int> out;
        for (const auto& cell : grid.FreeCells())
            for (size_t i = 0; i < grid.Cells().size(); ++i)
                if (grid.Cells()[i] == cell) out.push_back(static_cast<int>(i));
        return out;
    }

    std::shared_ptr<Configs::GameConfig> game;
    ResourcesService* resources = nullptr;
};

TEST_F(GridTest, LockedCellsStartOutsideTheFreeList) {
    // Nine open cells, of which 0, 4 and 8 are then locked, leaving six in the free list.
    std::vector<CellSetup> cells(9, CellSetup{WeaponType::Laser});
    for (int i : {0, 4, 8}) cells[static_cast<size_t>(i)].locked = true;
    Grid grid(game, MakeGrid(3, 3, cells));

    EXPECT_EQ(grid.Size(), (engine::Vector2Int{3, 3}));
    ASSERT_EQ(grid.Cells().size(), 9u);
    EXPECT_EQ(FreeIndexes(grid), (std::vector<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(grid.Cells()[0]->Icon(), "weapon3");
}

TEST_F(GridTest, UnlockIsPaidFromTheLevelCoinsAndFreesTheCell) {
    Grid grid(game, MakeGrid(2, 1, {{WeaponType::Saw, true, 50}, {WeaponType::Saw}}));
    const auto& cell = grid.Cells()[0];
    int unlocks = 0;
    // The handler counts through references to locals of the test, so the final count covers the
    // refused, the paid and the repeated purchase together.
    cell->OnUnlock.Subscribe([&](GridCell& c) {
        EXPECT_EQ(&c, cell.get());
        ++unlocks;
    });

    // One coin short of the price of 50: the purchase is refused as a whole and the 49 coins stay.
    resources->SetResource(ResourcesService::CoinInLevelKey, 49, false);
    cell->BuyUnlock(*resources);
    EXPECT_TRUE(cell->IsLocked());
    EXPECT_EQ(resources->GetCoinsInLevel(), 49);

    // Exactly the price is enough, and the balance drops to 0.
    resources->SetResource(ResourcesService::CoinInLevelKey, 50, false);
    cell->BuyUnlock(*resources);
    EXPECT_FALSE(cell->IsLocked());
    EXPECT_EQ(resources->GetCoinsInLevel(), 0);
    // A freed cell goes to the end of the list, hence 1 before 0.
    EXPECT_EQ(FreeIndexes(grid), (std::vector<int>{1, 0}));

    resources->SetResource(ResourcesService::CoinInLevelKey, 100, false);
    cell->BuyUnlock(*resources);
    EXPECT_EQ(resources->GetCoinsInLevel(), 100) << "an unlocked cell is not sold again";
    EXPECT_EQ(unlocks, 1);
}

TEST_F(GridTest, FreeListHoldsEachUnlockedCellAtMostOnce) {
    Grid grid(game, MakeGrid(2, 1, {{WeaponType::Saw}, {WeaponType::Saw, true, 5}}));
    const auto& open = grid.Cells()[0];
    const auto& locked = grid.Cells()[1];

    // Adding an open cell that is already listed changes nothing, so callers may repeat the call.
    grid.RefreshFreeCell(open, true);
    grid.RefreshFreeCell(open, true);
    EXPECT_EQ(FreeIndexes(grid), std::vector<int>{0});
    // Asking to add a locked cell is ignored; the lock outweighs the flag.
    grid.RefreshFreeCell(locked, true);
    EXPECT_EQ(FreeIndexes(grid), std::vector<int>{0});
    grid.RefreshFreeCell(open, false);
    EXPECT_TRUE(grid.FreeCells().empty());
    // With no free cell left the result is null, which callers must expect.
    EXPECT_EQ(grid.GetRandomFreeCell(), nullptr);
}

TEST_F(GridTest, CellsOfOneKindFireWithTheirOwnWeapons) {
    Grid grid(game, MakeGrid(2, 1, {{WeaponType::Laser}, {WeaponType::Laser}}));
    auto host = engine::GameObject::Create("Host")->AddComponent<Host>();
    ShotRecorder shots;
    const auto& first = grid.Cells()[0];
    const auto& second = grid.Cells()[1];
    // Equal kinds still get separate weapon objects; the checks on the second cell below rely on
    // it.
    ASSERT_NE(first->Weapon(), second->Weapon());

    // The shot is expected without stepping a frame, so the coroutine has to reach it during
    // StartCoroutine.
    host->StartCoroutine(first->Shoot(5, {4, 0, 0}, nullptr, shots.Method()));
    ASSERT_EQ(shots.shots.size(), 1u);
    EXPECT_EQ(shots.shots[0].weapon, first->Weapon());
    EXPECT_EQ(shots.shots[0].diceNumber, 5);
    EXPECT_EQ(shots.shots[0].position.x, 4.0f);
    // The second weapon still points at the row for 1 after its neighbour fired with 5; a shared
    // weapon could not keep the two apart.
    EXPECT_EQ(second->Weapon()->CurrentParams()->DiceNumber, 1);
}

}  // namespace
