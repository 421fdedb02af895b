/*
 * Checks how a shape is projected onto a field of tiles, tinted as a preview and marked as
 * occupied. A shape is a central tile plus offsets, and it either fits completely or covers
 * nothing. The fixture builds a small field of fake tiles that record their block and tint, so
 * each call on FieldController can be judged by the state it leaves in them.
 */
#include "game/logic/tetris/FieldController.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/configs/tetris/BlockModel.h"
#include "game/logic/tetris/IFieldBlock.h"

namespace {

using Morvane::Tetris::Logic::FieldController;
using Morvane::Tetris::Logic::IBlockController;
using Morvane::Tetris::Logic::IFieldBlock;
using Morvane::Tetris::Logic::ITile;
using Morvane::Tetris::Models::BlockModel;

struct FakeTile : ITile {
    engine::Vector2 pos;
    IFieldBlock* block = nullptr;
    bool selected = false;
    engine::Vector2 Position() const override { return pos; }
    IFieldBlock* Block() const override { return block; }
    void SetBlock(IFieldBlock* b) override { block = b; }
    // A tint sticks once it is set, and an occupied tile does not take one. ShowAvailability is
    // what clears it.
    void SelectTile() override { selected = selected || IsFree(); }
    void ShowAvailability() override { selected = false; }
};

struct FakeBlock : IFieldBlock {
    IBlockController* Controller() override { return nullptr; }
};

// A 3 x 4 field; shapes are given by their checkpoints.
struct FieldFixture : ::testing::Test {
    // The fixture owns the tiles and the controller works on plain pointers to them. Declared
    // before the field, they are destroyed after it, and the unique_ptr keeps their addresses
    // stable while the columns grow.
    std::vector<std::vector<std::unique_ptr<FakeTile>>> tiles;
    std::unique_ptr<FieldController> field;

    void SetUp() override {
        // Indexed by column first, then row.
        std::vector<std::vector<ITile*>> cells(3);
        tiles.resize(3);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 4; ++y) {
                tiles[size_t(x)].push_back(std::make_unique<FakeTile>());
                // Positions equal the indexes, so an offset of 1 in a shape lands exactly on the
                // neighbouring tile.
                tiles[size_t(x)].back()->pos = {float(x), float(y)};
                cells[size_t(x)].push_back(tiles[size_t(x)].back().get());
            }
        field = std::make_unique<FieldController>(cells, 3, 4);
    }
    FakeTile* At(int x, int y) { return tiles[size_t(x)][size_t(y)].get(); }
    // Checkpoints are offsets from the central tile, which is implied: an empty list still covers
    // one cell.
    static BlockModel Shape(std::vector<engine::Vector2> checkpoints) {
        BlockModel model;
        model.Checkpoints = std::move(checkpoints);
        return model;
    }
    int Selected() {
        int n = 0;
        for (auto& column : tiles)
            for (auto& t : column) n += t->selected;
        return n;
    }
};

TEST_F(FieldFixture, ShapesFitOnlyInsideTheFieldAndOnFreeCells) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> checkpoints;
        int x, y;
        size_t covered;
    } cases[] = {
        {"single cell in a corner", {}, 0, 0, 1},
        {"bar along the top row", {{1, 0}, {2, 0}}, 0, 3, 3},
        {"one column left of column 0", {{-1, 0}}, 0, 1, 0},
        {"one row above the top", {{0, 1}}, 2, 3, 0},
        {"right edge exactly", {{1, 0}}, 1, 2, 2},
        {"past the right edge", {{1, 0}}, 2, 2, 0},
    };
    // One cell outside rejects the whole shape: offset -1 from column 0 yields 0 tiles, not 1. A
    // bar at (0, 3) with offsets 1 and 2 fills columns 0 to 2 and yields 3.
    for (const auto& c : cases) {
        auto shape = Shape(c.checkpoints);
        EXPECT_EQ(field->GetTiles(At(c.x, c.y), &shape).size(), c.covered) << c.name;
        // Clears the tint of the previous case, which would otherwise add to the count.
        field->ShowAvailableTiles();
        EXPECT_EQ(field->DrawSelection(At(c.x, c.y), &shape), c.covered > 0) << c.name;
        EXPECT_EQ(Selected(), int(c.covered)) << c.name;
    }
    auto single = Shape({});
    // A missing tile or shape gives an empty projection.
    EXPECT_TRUE(field->GetTiles(nullptr, &single).empty());
    EXPECT_TRUE(field->GetTiles(At(0, 0), nullptr).empty());
}

TEST_F(FieldFixture, MarkingNeedsAFreeProjectionAndClearingFreesOnlyOwnCells) {
    FakeBlock a, b;
    // Two cells wide: placed at (0, 0) it takes (0, 0) and (1, 0), so the same bar at (1, 0)
    // shares one cell with it.
    auto bar = Shape({{1, 0}});
    field->ToggleBox(&a, &bar, At(0, 0), true);
    EXPECT_EQ(At(0, 0)->block, &a);
    EXPECT_EQ(At(1, 0)->block, &a);

    // Overlapping one of a's cells: nothing is marked, nothing tinted.
    field->ToggleBox(&b, &bar, At(1, 0), true);
    EXPECT_EQ(At(1, 0)->block, &a);
    // The free half of b's bar stays empty too, so marking is all or nothing.
    EXPECT_EQ(At(2, 0)->block, nullptr);
    field->ShowAvailableTiles();
    EXPECT_FALSE(field->DrawSelection(At(1, 0), &bar));
    EXPECT_EQ(Selected(), 0);

    // b clearing over a's cell leaves a in place.
    field->ToggleBox(&b, &bar, At(1, 0), false);
    EXPECT_EQ(At(1, 0)->block, &a);
    // Clearing with the block that holds the cells frees both.
    field->ToggleBox(&a, &bar, At(0, 0), false);
    EXPECT_EQ(At(0, 0)->block, nullptr);
    EXPECT_EQ(At(1, 0)->block, nullptr);
}

}  // namespace
