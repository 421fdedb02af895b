/*
 * Plays whole drags of tetris blocks with a simulated pointer and checks where the blocks end up.
 * A block is spawned on a spawn point, pressed, moved and released; it is then placed on field
 * tiles, parked on a free point, merged with a block of the same shape, or sent back. After a drop
 * the tests look at both sides, the block's own state and the tile or point that holds it, since
 * the two must agree. Others cover pauses, two pointers at once, the block's look and label, and
 * its tilt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "FieldFixture.h"

#include "engine/core/Time.h"

namespace {

using namespace fieldtest;

class BlockDragTest : public FieldFixture {
  protected:
    void SetUp() override {
        FieldFixture::SetUp();
        Build();
    }
    /// The shape child's turn about x, in degrees from -180 to 180.
    static float Lean(BlockController* block) {
        // The up vector is turned and its angle measured, which avoids the several ways Euler
        // angles can write one rotation. A turn of -90 degrees takes up to (0, 0, -1), and
        // atan2(-1, 0) gives -90 back.
        const Vector3 up = block->CurrentVariant()->Transform->LocalRotation() * Vector3::up();
        return std::atan2(up.z, up.y) * 180 / 3.14159265f;
    }
    // The view component sits on the block's root object. Tiles store this view and not the
    // controller, so occupancy checks compare against it.
    TView::BlockView* ViewOf(BlockController* block) {
        return block->Root()->GetGameObject()->GetComponent<TView::BlockView>();
    }
};

TEST_F(BlockDragTest, PurchasesFillTheSpawnPointsInOrderAndStopWhenAllAreTaken) {
    int bought = 0;
    // The event is static and the handler refers to a local counter, so the subscription must end
    // with the test; the scoped object sees to that.
    engine::ScopedSubscription counted = TView::BlockSpawner::OnSpawn.Subscribe([&] { ++bought; });
    for (int i = 0; i < 3; ++i) {
        // Block i must be found on point i, which shows that a purchase takes the first free
        // point.
        ASSERT_TRUE(spawner->OnButtonClicked());
        BlockController* block = Held(Point(i));
        ASSERT_NE(block, nullptr) << "point " << i;
        EXPECT_EQ(block->Model(), single.get());
        EXPECT_EQ(block->SpawnPoint(), &Point(i));
        EXPECT_EQ(block->Root()->Parent(), Point(i).Transform.Get());
        EXPECT_NEAR(Lean(block), BlockController::ANGLE_NEAR, 0.01f);
        EXPECT_EQ(block->CurrentVariant()->Label(), "+1");
    }
    // All three points are taken now, so the fourth purchase has nowhere to go.
    EXPECT_FALSE(spawner->OnButtonClicked());
    EXPECT_EQ(bought, 3) << "a refused purchase is not counted";
}

TEST_F(BlockDragTest, AFittingBlockIsPlacedOnTheCellsUnderItAndFreesItsSpawnPoint) {
    spawner->SpawnBlock(&Point(0), 1);  // column pair: (1, 2) and (1, 1)
    BlockController* block = Held(Point(0));
    Press(ShapePosition(block));
    // The pointer's tile takes the shape's first cell, (1, 2), and the pair's other cell falls on
    // (1, 1). Both are tinted as a preview before anything is occupied.
    MoveTo(TileAt(1, 2));
    EXPECT_TRUE(block->IsValidatePosition());
    EXPECT_TRUE(Tinted(1, 2));
    EXPECT_TRUE(Tinted(1, 1));
    EXPECT_EQ(TintedCount(), 2);
    Release();

    EXPECT_TRUE(block->IsPlaced());
    EXPECT_EQ(block->SpawnPoint(), nullptr);
    EXPECT_TRUE(Point(0).IsFree());
    auto* view = ViewOf(block);
    EXPECT_EQ(field->Tile(1, 2)->BlockView(), view);
    EXPECT_EQ(field->Tile(1, 1)->BlockView(), view);
    EXPECT_EQ(field->Tile(1, 1)->CurrentColor(), field->Tile(1, 1)->occupiedColor);
    // The tint is only a preview, so it must be gone once the tiles take their occupied colour.
    EXPECT_EQ(TintedCount(), 0);
    const Vector3 shape = ShapePosition(block), cell = TileAt(1, 2);
    EXPECT_NEAR(shape.x, cell.x, 1e-4f);
    EXPECT_NEAR(shape.z, cell.z, 1e-4f);
    EXPECT_NEAR(block->Root()->LocalScale().x, BlockController::FIELD_SCALE, 1e-5f);
    EXPECT_NEAR(Lean(block), BlockController::ANGLE_FAR, 0.01f);

    // The model's two cells lie flat on the two cells it took.
    auto* mesh = block->CurrentVariant()->Mesh.Get();
    // The average of the vertices stands for the middle of the model. For cells (1, 2) and (1, 1)
    // it must fall halfway between the two tiles, or the drawn block would not match the cells it
    // took.
    Vector3 sum;
    float lowest = 1e9f;
    for (const auto& v : mesh->GetMesh()->Vertices()) {
        const Vector3 world = mesh->GetTransform()->TransformPoint(v.position);
        sum = sum + world;
        lowest = std::min(lowest, world.y);
    }
    const Vector3 centre = sum / float(mesh->GetMesh()->Vertices().size());
    const Vector3 between = (TileAt(1, 2) + TileAt(1, 1)) / 2;
    EXPECT_NEAR(centre.x, between.x, 1e-3f);
    EXPECT_NEAR(centre.z, between.z, 1e-3f);
    EXPECT_NEAR(lowest, block->Root()->Position().y, 1e-3f) << "lying flat on its root";
}

TEST_F(BlockDragTest, ASpotOffTheFieldOrOverAnOccupiedCellTintsNothingAndReturnsTheBlock) {
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* blocker = Held(Point(0));
    Drag(blocker, TileAt(1, 1));
    ASSERT_TRUE(blocker->IsPlaced());

    spawner->SpawnBlock(&Point(1), 2);  // row pair: (x, y) and (x + 1, y)
    BlockController* block = Held(Point(1));
    // The field is 3 wide and 4 deep. From (2, 0) the pair would need (3, 0), which is off the
    // field; from (0, 1) it would need (1, 1), which the blocker holds; the third spot is away
    // from both field and spawn points.
    for (Vector3 spot : {TileAt(2, 0), TileAt(0, 1), PointAt(2) + Vector3{0, 0, -2.5f}}) {
        Press(ShapePosition(block));
        MoveTo(spot);
        EXPECT_FALSE(block->IsValidatePosition());
        EXPECT_EQ(TintedCount(), 0);
        Release();
        EXPECT_FALSE(block->IsPlaced());
        EXPECT_EQ(block->SpawnPoint(), &Point(1));
        EXPECT_EQ(Held(Point(1)), block);
        EXPECT_EQ(block->Root()->Parent(), Point(1).Transform.Get());
        // A waiting block rests at its point's origin at full scale. It must return to exactly
        // that, as the next pass presses the same block again.
        EXPECT_NEAR((block->Root()->LocalPosition() - Vector3::zero()).magnitude(), 0, 1e-5f);
        EXPECT_NEAR(block->Root()->LocalScale().x, 1, 1e-5f);
    }
    EXPECT_EQ(field->Tile(1, 1)->BlockView(), ViewOf(blocker));
    // Cell (0, 1) was free in the second pass, but a shape that fits only in part may not take any
    // cell.
    EXPECT_TRUE(field->Tile(0, 1)->IsFree());
}

TEST_F(BlockDragTest, APlacedBlockPickedUpAndDroppedOnAnInvalidSpotTakesBackItsCells) {
    spawner->SpawnBlock(&Point(0), 0);
    spawner->SpawnBlock(&Point(1), 0);
    BlockController* first = Held(Point(0));
    BlockController* second = Held(Point(1));
    Drag(first, TileAt(0, 0));
    Drag(second, TileAt(2, 3));

    Press(ShapePosition(first));
    MoveTo(TileAt(1, 1));
    // The cells are given up while the block is held, so it can be set down on them again.
    EXPECT_TRUE(field->Tile(0, 0)->IsFree()) << "a held block leaves its cells";
    // The second block holds (2, 3), so the drop must fail and the first block goes back to (0,
    // 0).
    MoveTo(TileAt(2, 3));
    Release();

    EXPECT_TRUE(first->IsPlaced());
    EXPECT_EQ(field->Tile(0, 0)->BlockView(), ViewOf(first));
    EXPECT_EQ(field->Tile(2, 3)->BlockView(), ViewOf(second));
    EXPECT_NEAR(ShapePosition(first).x, TileAt(0, 0).x, 1e-4f);
    EXPECT_NEAR(ShapePosition(first).z, TileAt(0, 0).z, 1e-4f);

    // The same block now moves to a free cell: the old cell must be released and the new one
    // taken, with no trip through a spawn point.
    Press(ShapePosition(first));
    MoveTo(TileAt(1, 3));
    Release();
    EXPECT_TRUE(field->Tile(0, 0)->IsFree()) << "moved on the field";
    EXPECT_EQ(field->Tile(1, 3)->BlockView(), ViewOf(first));
}

TEST_F(BlockDragTest, TwoBlocksOfAShapeMergeIntoTheNextShapeOnTheTargetPoint) {
    ASSERT_TRUE(spawner->OnButtonClicked());
    ASSERT_TRUE(spawner->OnButtonClicked());
    BlockController* dragged = Held(Point(0));
    auto* draggedView = ViewOf(dragged);
    Press(ShapePosition(dragged));
    // Hovering highlights a point only if a drop there would merge. Moving on must clear the
    // highlight, and point 2 gets none because it is empty.
    MoveTo(PointAt(1));
    EXPECT_EQ(Point(1).backPlane->SharedMaterial(), spawner->_selectedSpawnPointMaterial) << "would merge";
    MoveTo(PointAt(2));
    EXPECT_EQ(Point(1).backPlane->SharedMaterial(), spawner->_spawnPointMaterial);
    EXPECT_EQ(Point(2).backPlane->SharedMaterial(), spawner->_spawnPointMaterial) << "nothing to merge with";
    MoveTo(PointAt(1));
    Release();
    EXPECT_EQ(Point(1).backPlane->SharedMaterial(), spawner->_spawnPointMaterial) << "released";

    EXPECT_TRUE(Point(0).IsFree());
    ASSERT_NE(Held(Point(1)), nullptr);
    // Two single cells make the next shape in the config's order, the column pair, on the point of
    // the drop. The dragged block's own point is left free.
    EXPECT_EQ(Held(Point(1))->Model(), column.get());
    EXPECT_EQ(Held(Point(1))->CurrentVariant()->Label(), "+3");
    EXPECT_FALSE(draggedView->GetGameObject()->ActiveSelf()) << "back in the pool";

    // The pooled block comes back as a fresh waiting block.
    ASSERT_TRUE(spawner->OnButtonClicked());
    // Point 0 was freed by the merge, so the new purchase lands there. Flags left over from the
    // earlier drag would show up here.
    BlockController* reused = Held(Point(0));
    EXPECT_FALSE(reused->IsSelected() || reused->IsDragging() || reused->IsPlaced());
    EXPECT_EQ(reused->Model(), single.get());
}

TEST_F(BlockDragTest, MergesAreRefusedForOtherShapesTheLastShapeAndAFailedSpawn) {
    // Shape 2 is the last in the config, so its two blocks are equal but have no next shape. The
    // single cell on point 2 tests the other refusal, unequal shapes.
    spawner->SpawnBlock(&Point(0), 2);
    spawner->SpawnBlock(&Point(1), 2);
    spawner->SpawnBlock(&Point(2), 0);
    BlockController* last = Held(Point(0));
    EXPECT_FALSE(spawner->MergeBlocks(last, Point(1).backPlane->GetTransform())) << "last shape";
    EXPECT_FALSE(spawner->MergeBlocks(Held(Point(2)), Point(1).backPlane->GetTransform())) << "other shape";

    // Two single cells whose next shape cannot be made: the drop of one on the other merges nothing
    // and both wait where they were.
    for (int i = 0; i < 3; ++i) Held(Point(i))->RemoveBlock();
    spawner->SpawnBlock(&Point(0), 0);
    spawner->SpawnBlock(&Point(2), 0);
    BlockController* dragged = Held(Point(2));
    BlockController* target = Held(Point(0));
    // Clearing the entry for shape 1 leaves the order of shapes intact, so the next index is still
    // found and the failure comes only when the block is to be made.
    config->BlockModels[1] = nullptr;
    int spawned = 0;
    engine::ScopedSubscription counted = TView::BlockSpawner::OnSpawn.Subscribe([&] { ++spawned; });
    ASSERT_EQ(config->GetNextModelIndex(single.get()), 1) << "the shapes pass; only the spawn fails";
    Press(ShapePosition(dragged));
    MoveTo(PointAt(0));
    EXPECT_EQ(Point(0).backPlane->SharedMaterial(), spawner->_selectedSpawnPointMaterial) << "would merge";
    Release();
    // The merge must learn that the spawn failed before it removes either block; otherwise the
    // player would lose both and get nothing.
    EXPECT_EQ(Held(Point(0)), target);
    EXPECT_EQ(Held(Point(2)), dragged) << "back on its own point";
    EXPECT_EQ(dragged->Root()->Parent(), Point(2).Transform.Get());
    EXPECT_TRUE(ViewOf(dragged)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(ViewOf(target)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(target->Model(), single.get());
    EXPECT_EQ(spawned, 0);
}

TEST_F(BlockDragTest, DroppingABlockOnItsOwnPointNeitherMergesNorMovesIt) {
    ASSERT_TRUE(spawner->OnButtonClicked());
    BlockController* block = Held(Point(0));
    const Vector3 before = block->Root()->Position();
    // Pressed and released without a move: the point under the pointer holds the dragged block
    // itself, which must not count as a partner of the same shape.
    Press(ShapePosition(block));
    EXPECT_TRUE(block->IsSelected());
    Release();
    EXPECT_FALSE(block->IsSelected());
    EXPECT_EQ(Held(Point(0)), block);
    EXPECT_NEAR((block->Root()->Position() - before).magnitude(), 0, 1e-5f);
    EXPECT_NEAR(Lean(block), BlockController::ANGLE_NEAR, 0.01f);
}

TEST_F(BlockDragTest, ABlockReleasedOnAFreePointParksThereEvenOverAFittingSpot) {
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    Press(ShapePosition(block));
    MoveTo(TileAt(1, 0));
    // The block has a valid snap on the field before it goes on to the point. Parking must drop
    // that snap, so no central tile may remain afterwards.
    ASSERT_TRUE(block->IsValidatePosition());
    MoveTo(PointAt(2));
    Release();
    EXPECT_EQ(Held(Point(2)), block);
    EXPECT_TRUE(Point(0).IsFree());
    EXPECT_FALSE(block->IsPlaced());
    EXPECT_EQ(block->CentralTile(), nullptr);
}

TEST_F(BlockDragTest, ParkingEndsTheReleaseEvenWhenTheLastSnapFitted) {
    // Point 2's plate lies under cell (2, 0): the pointer finds both a free point and a fitting cell.
    Point(2).backPlane->GetTransform()->SetPosition(TileAt(2, 0) + Vector3{0, -0.15f, 0});
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    Press(ShapePosition(block));
    MoveTo(TileAt(2, 0));
    // Both outcomes are possible at this moment. The spawn point wins, and the release must stop
    // there: going on to place the block would leave it held by a point and a tile at once.
    ASSERT_TRUE(block->IsValidatePosition());
    Release();
    EXPECT_EQ(Held(Point(2)), block);
    EXPECT_EQ(block->Root()->Parent(), Point(2).Transform.Get());
    EXPECT_FALSE(block->IsPlaced());
    EXPECT_TRUE(field->Tile(2, 0)->IsFree());
}

TEST_F(BlockDragTest, ABlockWhoseCellsWereTakenBeforeItsReleaseGoesBack) {
    spawner->SpawnBlock(&Point(0), 0);
    spawner->SpawnBlock(&Point(1), 0);
    BlockController* block = Held(Point(0));
    BlockController* other = Held(Point(1));
    Press(ShapePosition(block));
    MoveTo(TileAt(1, 1));
    ASSERT_TRUE(block->IsValidatePosition());
    // The tile is given to the other block behind the dragged one's back. The release is then
    // called directly, with no frame between, so the block still believes that its last snap is
    // valid and must find out during the release.
    field->ToggleBox(ViewOf(other), other->CurrentVariant(), field->Tile(1, 1), true);
    block->OnMouseUp(*ViewOf(block));
    EXPECT_FALSE(block->IsPlaced()) << "never placed without cells";
    EXPECT_EQ(Held(Point(0)), block);
    EXPECT_EQ(field->Tile(1, 1)->BlockView(), ViewOf(other));
    // The pointer is still down as far as the input is concerned, so it is let go here to end the
    // press.
    Release();
}

// A field block is held by the mouse while a finger puts another block on the cells it left. Let go
// where it cannot be placed, it cannot take its cells back: it waits on a free spawn point, or with
// every point taken goes to the first free cells of the field.
TEST_F(BlockDragTest, ABlockWhoseOldCellsAFingerTookNeverLandsOnThem) {
    for (bool pointsFull : {false, true}) {
        SCOPED_TRACE(pointsFull ? "every spawn point taken" : "a spawn point free");
        // Both passes need an untouched field. The test framework calls SetUp before and TearDown
        // after the body, so tearing down first and setting up again keeps the calls paired.
        TearDown();
        SetUp();
        spawner->SpawnBlock(&Point(0), 0);
        spawner->SpawnBlock(&Point(1), 0);
        BlockController* held = Held(Point(0));
        BlockController* other = Held(Point(1));
        Drag(held, TileAt(0, 0));
        ASSERT_TRUE(held->IsPlaced());

        Press(ShapePosition(held));
        MoveTo(TileAt(1, 1));
        // The finger drops its block on (0, 0), the cell the held block left when it was picked
        // up. From here on, going back is no longer possible.
        Drag(other, TileAt(0, 0), FINGER);
        ASSERT_EQ(field->Tile(0, 0)->BlockView(), ViewOf(other));
        // Both earlier blocks have left their points, so three new blocks fill all of them and
        // close off that way out.
        if (pointsFull)
            for (int i = 0; i < 3; ++i) spawner->SpawnBlock(&Point(i), 0);
        MoveTo(TileAt(0, 0));
        Release();

        EXPECT_EQ(field->Tile(0, 0)->BlockView(), ViewOf(other));
        // Counts the tiles that name the held block as their owner: 0 if it waits on a point, 1 if
        // it lies on the field. More than 1 would mean that an old cell was not let go.
        int cells = 0;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 4; ++y) cells += field->Tile(x, y)->BlockView() == ViewOf(held);
        if (!pointsFull) {
            EXPECT_FALSE(held->IsPlaced());
            EXPECT_EQ(cells, 0);
            EXPECT_EQ(Held(Point(0)), held) << "back on the first free spawn point";
            EXPECT_EQ(held->Root()->Parent(), Point(0).Transform.Get());
            EXPECT_NEAR((held->Root()->Position() - PointAt(0)).magnitude(), 0, 1e-4f) << "drawn on it";
            EXPECT_NEAR(held->Root()->LocalScale().x, 1, 1e-5f);
            continue;
        }
        EXPECT_EQ(held->SpawnPoint(), nullptr);
        EXPECT_TRUE(held->IsPlaced());
        EXPECT_EQ(cells, 1);
        // (0, 1) and (1, 0) are both free. Taking (0, 1) shows that the search runs through y
        // before it moves on to the next x.
        EXPECT_EQ(field->Tile(0, 1)->BlockView(), ViewOf(held)) << "the first free cell";
        EXPECT_NEAR(ShapePosition(held).x, TileAt(0, 1).x, 1e-4f);
        EXPECT_NEAR(ShapePosition(held).z, TileAt(0, 1).z, 1e-4f);
    }
}

TEST_F(BlockDragTest, OnlyThePressingPointerReleasesAndPressesAreIgnoredWhilePaused) {
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    Press(ShapePosition(block), FINGER);
    MoveTo(TileAt(1, 1), FINGER);
    // The mouse goes down and up over another tile while the finger holds the block. Only the
    // pointer id tells the two apart, so the mouse's release must not drop the block.
    engine::Input::FeedPointerDown(MOUSE, ScreenOf(TileAt(0, 3)));
    Step();
    engine::Input::FeedPointerUp(MOUSE);
    Step();
    EXPECT_TRUE(block->IsSelected()) << "the mouse did not press it";
    Release(FINGER);
    EXPECT_TRUE(block->IsPlaced());

    engine::Time::SetTimeScale(0);
    Press(ShapePosition(block));
    EXPECT_FALSE(block->IsSelected()) << "presses are ignored while paused";
    Release();
    // The time scale is set through a static call and outlasts this block, so normal speed is put
    // back before the test ends.
    engine::Time::SetTimeScale(1);
}

// Play pauses (a card hand, a lost focus) while a block is held: the block stays where play left it,
// and the pressing pointer's release during the pause places it there when it fits, or sends it back,
// so neither the mouse's next tap nor a new finger given the same pointer id moves it afterwards.
TEST_F(BlockDragTest, APauseHoldsTheBlockAndAReleaseDuringItPlacesOrReturnsIt) {
    for (int pointer : {MOUSE, FINGER}) {
        SCOPED_TRACE(pointer == MOUSE ? "mouse" : "finger");
        TearDown();
        SetUp();
        spawner->SpawnBlock(&Point(0), 0);
        spawner->SpawnBlock(&Point(1), 0);
        BlockController* fits = Held(Point(0));
        BlockController* misses = Held(Point(1));

        Press(ShapePosition(fits), pointer);
        MoveTo(TileAt(1, 1), pointer);
        engine::Time::SetTimeScale(0);
        // The pointer moves on during the pause but the block does not follow. The release must
        // therefore use the block's place at (1, 1) and not the pointer's at (0, 3).
        MoveTo(TileAt(0, 3), pointer);
        Release(pointer);
        EXPECT_FALSE(fits->IsSelected());
        EXPECT_TRUE(fits->IsPlaced()) << "placed where play left it";
        EXPECT_EQ(field->Tile(1, 1)->BlockView(), ViewOf(fits));
        // A second press with the same id begins during the pause and ends after it. If the first
        // release had been missed, the block would still belong to this id and would be carried to
        // (2, 3).
        Press(TileAt(0, 3), pointer);
        MoveTo(TileAt(2, 3), pointer);
        engine::Time::SetTimeScale(1);
        Step();
        Release(pointer);
        EXPECT_EQ(field->Tile(1, 1)->BlockView(), ViewOf(fits)) << "the pointer's next press moves nothing";
        EXPECT_TRUE(field->Tile(0, 3)->IsFree());
        EXPECT_TRUE(field->Tile(2, 3)->IsFree());

        Press(ShapePosition(misses), pointer);
        // This spot is off the field and over no spawn point, so the release during the pause has
        // only the way back.
        MoveTo(PointAt(2) + Vector3{0, 0, -2.5f}, pointer);
        ASSERT_FALSE(misses->IsValidatePosition());
        engine::Time::SetTimeScale(0);
        Release(pointer);
        EXPECT_FALSE(misses->IsSelected());
        EXPECT_EQ(Held(Point(1)), misses) << "back on its point";
        EXPECT_EQ(misses->Root()->Parent(), Point(1).Transform.Get());
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(BlockDragTest, ACancelledPressSendsTheBlockBackEvenOverAFittingSpot) {
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    Press(ShapePosition(block), FINGER);
    MoveTo(TileAt(1, 1), FINGER);
    ASSERT_TRUE(block->IsValidatePosition());
    // The block hovers over a cell where a release would place it. A cancel is no decision by the
    // player, so it must send the block back instead.
    engine::Input::FeedPointerCancel(FINGER);
    Step();
    EXPECT_FALSE(block->IsSelected());
    EXPECT_FALSE(block->IsPlaced());
    EXPECT_EQ(Held(Point(0)), block);
    EXPECT_TRUE(field->Tile(1, 1)->IsFree());
}

TEST_F(BlockDragTest, APlacedBlockShowsGrayOutOfReachAndEveryLookIsWorkedOutAgain) {
    bool reached = false;
    // The handler reads the local flag at the time it is called, so changing the flag alters
    // nothing until something works the looks out again. That shows which actions do so.
    IBlockController::OnPlaced.Bind(this, [&](IBlockController*) { return reached; });
    spawner->SpawnBlock(&Point(0), 0);
    spawner->SpawnBlock(&Point(1), 0);
    BlockController* first = Held(Point(0));
    BlockController* second = Held(Point(1));
    Drag(first, TileAt(0, 0));
    EXPECT_EQ(first->CurrentVariant()->ShownMaterial(), single->GrayMaterial.get());

    reached = true;
    // Only the second block is dropped, yet the first must lose its gray as well, because a new
    // block can bring others within reach.
    Drag(second, TileAt(2, 2));
    EXPECT_EQ(second->CurrentVariant()->ShownMaterial(), single->BlockMaterial.get());
    EXPECT_EQ(first->CurrentVariant()->ShownMaterial(), single->BlockMaterial.get())
        << "a place works out every placed block's look";

    reached = false;
    // The reverse case: lifting a block can cut others off, so the second turns gray while the
    // first is still held.
    Press(ShapePosition(first));
    MoveTo(TileAt(1, 1));
    EXPECT_EQ(second->CurrentVariant()->ShownMaterial(), single->GrayMaterial.get())
        << "a pick-up works them out again";
    MoveTo(TileAt(0, 0));
    Release();
    field->RefreshLooks();
    EXPECT_EQ(first->CurrentVariant()->ShownMaterial(), single->GrayMaterial.get());
    EXPECT_EQ(second->CurrentVariant()->ShownMaterial(), single->GrayMaterial.get());

    reached = true;
    field->RefreshLooks();
    EXPECT_EQ(first->CurrentVariant()->ShownMaterial(), single->BlockMaterial.get());
    // With no handler bound there is no answer about reach. The refresh must then leave the
    // material alone and not take the lack of an answer as a no.
    IBlockController::OnPlaced.Unbind(this);
    reached = false;
    field->RefreshLooks();
    EXPECT_EQ(first->CurrentVariant()->ShownMaterial(), single->BlockMaterial.get())
        << "without the player to ask, a block keeps its look";
}

// The label quad lies on the shape's top face; with a clear background it would hide that face
// wherever it is drawn first. It paints the face's own colour, lit like it, and follows the look.
TEST_F(BlockDragTest, ABlocksLabelIsOpaqueInTheColourOfTheLookItShows) {
    // The two materials get clearly different colours, so a label still painted for the other look
    // would fail the comparison.
    single->BlockMaterial->Color = {0.3f, 0.7f, 0.4f, 1};
    single->GrayMaterial->Color = {0.5f, 0.5f, 0.5f, 1};
    IBlockController::OnPlaced.Bind(this, [](IBlockController*) { return false; });
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    const Morvane::BlockVariant& variant = *block->CurrentVariant();
    // Checks one state of the label: the same shader as the mesh, so light falls on both alike,
    // every pixel opaque, and the face's colour behind the text.
    auto expectFace = [&](engine::Color face, const char* state) {
        SCOPED_TRACE(state);
        const auto& texture = variant.Text->GetMaterial()->MainTexture();
        EXPECT_EQ(variant.Text->GetMaterial()->Shader(), variant.Mesh->SharedMaterial()->Shader());
        for (int y = 0; y < texture->Height(); ++y)
            for (int x = 0; x < texture->Width(); ++x) ASSERT_EQ(texture->GetPixel(x, y).a, 255);
        // The corner pixel is taken as background, away from the digits. A channel of 0.3 is 76.5
        // in bytes, so the tolerance of 1 accepts 76 or 77.
        const engine::Color32 corner = texture->GetPixel(0, 0);
        EXPECT_NEAR(corner.r, face.r * 255, 1);
        EXPECT_NEAR(corner.g, face.g * 255, 1);
        EXPECT_NEAR(corner.b, face.b * 255, 1);
        EXPECT_GT(InkSize(variant).y, 0) << "the value still shows";
    };
    expectFace(single->BlockMaterial->Color, "waiting");
    Press(ShapePosition(block));
    MoveTo(TileAt(1, 1));
    expectFace(single->BlockMaterial->Color, "held");
    Release();
    ASSERT_TRUE(block->IsPlaced());
    expectFace(single->GrayMaterial->Color, "placed out of reach");
}

TEST_F(BlockDragTest, WithoutSpawnPointHandlersBlocksStillPlaceAndReturn) {
    spawner->SpawnBlock(&Point(0), 0);
    spawner->SpawnBlock(&Point(1), 0);
    BlockController* block = Held(Point(0));
    BlockController* other = Held(Point(1));
    // The three handlers are bound under the spawner as key, so the same key removes them. The
    // block must cope with asking and getting no answer.
    BlockController::OnMerge.Unbind(spawner);
    BlockController::OnHoverSpawnPoint.Unbind(spawner);
    BlockController::OnReleasedOnSpawnPoint.Unbind(spawner);
    Drag(block, PointAt(1));
    EXPECT_FALSE(block->IsSelected());
    // The drop falls on the point of an equal block, which would merge if the spawner were
    // listening. Without it the block goes home.
    EXPECT_EQ(block->SpawnPoint(), &Point(0)) << "no merge and no parking without the spawner";
    EXPECT_EQ(other->SpawnPoint(), &Point(1));
    // Placing on the field does not go through the spawner's handlers, so it still works.
    Drag(block, TileAt(1, 1));
    EXPECT_TRUE(block->IsPlaced());
}

TEST_F(BlockDragTest, ACountedBlockPulsesFromItsRestingSizeEvenWhilePaused) {
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    engine::Transform* shape = block->CurrentVariant()->Transform.Get();
    engine::Time::SetTimeScale(0);
    block->OnShoot();
    // Six frames in, the pulse is visibly under way although the time scale is 0, so it cannot
    // depend on scaled time.
    Step(6);
    EXPECT_GT(shape->LocalScale().x, 1.05f);
    // The second pulse starts while the shape is still enlarged. If it took that size as its base,
    // the shape would settle above 1 and grow with quick repeats.
    block->OnShoot();
    Step(30);
    EXPECT_NEAR(shape->LocalScale().x, 1, 1e-4f);
    engine::Time::SetTimeScale(1);
}

#ifndef NDEBUG
TEST_F(BlockDragTest, TheDebugKeyGivesAFreeBlockOnlyWhileAPointIsFree) {
    int bought = 0;
    engine::ScopedSubscription counted = TView::BlockSpawner::OnSpawn.Subscribe([&] { ++bought; });
    // Four key presses meet three points, so the last one finds none free. The key is let go
    // between presses so that the next one counts as new.
    for (int i = 0; i < 4; ++i) {
        engine::Input::FeedKey(engine::KeyCode::B, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::B, false);
        Step();
    }
    for (int i = 0; i < 3; ++i) EXPECT_NE(Held(Point(i)), nullptr);
    // The purchase event stays silent for these blocks, so whatever counts purchases is not moved
    // by the debug key.
    EXPECT_EQ(bought, 0) << "not a purchase";
}
#endif

TEST(BlockTilt, TheShapeLeansWithItsDepthOverTheField) {
    struct Case {
        float z, angle;
    };
    // The angle is held at -117 up to z = -2.8 and at -90 from z = -1.5, with a straight line
    // between. Halfway, at -2.15, it is -117 + 27 * 0.65 / 1.3 = -103.5.
    for (auto c :
         {Case{-3.4f, -117}, Case{-2.8f, -117}, Case{-2.15f, -103.5f}, Case{-1.5f, -90}, Case{2, -90}})
        EXPECT_NEAR(BlockController::TiltAngle(c.z), c.angle, 1e-4f) << "z " << c.z;
}

TEST_F(BlockDragTest, AHeldBlockTiltsWithTheDepthOfItsRoot) {
    spawner->SpawnBlock(&Point(0), 0);
    BlockController* block = Held(Point(0));
    Press(ShapePosition(block));
    // The move of 0.8 in z should leave the root on the sloping part of the range. The two asserts
    // below make sure of it, since at either end the angle would be constant and the comparison
    // would prove little.
    MoveTo(PointAt(0) + Vector3{0, 0, 0.8f});
    // The tilt is worked out from the root's own z and not from the pointer's, so the expected
    // angle is taken from the root after the move.
    const float z = block->Root()->LocalPosition().z;
    ASSERT_GT(z, BlockController::Z_NEAR);
    ASSERT_LT(z, BlockController::Z_FAR);
    EXPECT_NEAR(Lean(block), BlockController::TiltAngle(z), 0.01f);
    EXPECT_GT(ShapePosition(block).y, 2) << "lifted while held";
    Release();
}

}  // namespace
