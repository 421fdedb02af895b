/*
 * Checks the Tetris configs from three sides: lookups on lists built by hand, records loaded from
 * JSON held in memory, and the highest value a field can hold. Shapes are compared by identity
 * throughout, which is why the loading test insists that two records naming the same path end up
 * with the same object. The field values are worked out by hand from small shapes, so each
 * expected number can be checked on paper.
 */
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/ContentCheck.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"

namespace {

using Morvane::WeaponType;
using Morvane::Configs::ContentCheck;
using Morvane::Tetris::Models::BlockModel;
using Morvane::Tetris::Models::TetrisConfig;
using Morvane::Tetris::Models::TetrisDiceModel;
using Morvane::Tetris::Models::TetrisGridConfig;
using testing::ElementsAre;

// The checkpoints are offsets from the block's own cell, which is not listed: no checkpoints means
// a block of one cell, and {0, -1} adds a second cell directly next to it in the same column.
std::shared_ptr<BlockModel> Shape(int value, std::vector<engine::Vector2> checkpoints) {
    auto model = std::make_shared<BlockModel>();
    model->Value = value;
    model->Checkpoints = std::move(checkpoints);
    return model;
}

std::shared_ptr<TetrisDiceModel> Kind(WeaponType type, std::string title) {
    auto model = std::make_shared<TetrisDiceModel>();
    model->WeaponType = type;
    model->Title = std::move(title);
    return model;
}

TEST(TetrisConfigTest, TwoBlocksMergeIntoTheNextShapeAndTheLastShapeNeverMerges) {
    // The stranger has the same value and cells as the first shape but is another object, so a
    // lookup that compared contents would wrongly find it.
    auto a = Shape(1, {}), b = Shape(2, {{0, -1}}), c = Shape(4, {{0, -1}, {1, -1}}), stranger = Shape(1, {});
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<BlockModel>> order;
        // A plain pointer is enough, since the shared pointers above outlive the cases.
        const BlockModel* model;
        int next;
    };
    for (const Case& t : {
             Case{"first", {a, b, c}, a.get(), 1},
             Case{"middle", {a, b, c}, b.get(), 2},
             Case{"last", {a, b, c}, c.get(), -1},
             Case{"not listed, though equal in value", {a, b, c}, stranger.get(), -1},
             Case{"no shape", {a, b, c}, nullptr, -1},
             Case{"a single shape", {a}, a.get(), -1},
             Case{"no shapes", {}, a.get(), -1},
             Case{"listed twice: the first occurrence decides", {a, b, a}, a.get(), 1},
         }) {
        TetrisConfig config;
        config.BlockModels = t.order;
        // The result is the index after the model's first occurrence, or -1 if that is past the
        // end. In {a, b, a} the first a stands at 0 and gives 1; deciding by the last one would
        // give -1.
        EXPECT_EQ(config.GetNextModelIndex(t.model), t.next) << t.name;
    }
}

TEST(TetrisConfigTest, TheFirstDiceKindOfAWeaponWins) {
    TetrisConfig config;
    config.Dices = {Kind(WeaponType::Saw, "first saw"), Kind(WeaponType::Laser, "laser"),
                    Kind(WeaponType::Saw, "second saw")};
    EXPECT_EQ(config.GetDiceModel(WeaponType::Saw)->Title, "first saw");
    EXPECT_EQ(config.GetDiceModel(WeaponType::Laser)->Title, "laser");
    EXPECT_EQ(config.GetDiceModel(WeaponType::Rocket), nullptr);
}

// Every Tetris record read from JSON, through the same database that shares one instance per path.
TEST(TetrisConfigTest, RecordsReadEveryFieldAndShareTheShapesTheyNameByPath) {
    Morvane::Configs::RegisterConfigTypes();
    // Records name each other by path without the extension, while the database asks for the full
    // file name. The callback below refers to this map, so it must outlive the database.
    const std::map<std::string, std::string> files{
        {"tetris/TetrisConfig.json",
         R"({"$type":"TetrisConfig","BlockModels":["b/One","b/Two"],"Dices":["d/Saw"]})"},
        {"b/One.json", R"({"$type":"BlockModel","Value":1,"BlockMaterial":"m/A","GrayMaterial":"m/G"})"},
        {"b/Two.json", R"({"$type":"BlockModel","Value":3,"Checkpoints":[{"x":0,"y":-1}],)"
                       R"("BlockMaterial":"m/A","GrayMaterial":"m/G"})"},
        {"m/A.json", R"({"$type":"MaterialConfig","Color":"#FF0000"})"},
        {"m/G.json", R"({"$type":"MaterialConfig","Color":"#808080"})"},
        {"d/Saw.json", R"({"$type":"TetrisDiceModel","WeaponType":"Saw","Icon":"dice_saw","Title":"Cutter",)"
                       R"("JumpDuration":0.4,"JumpPower":2,"ShootDuration":0.2,"ShootScale":1.5,)"
                       R"("AttackCooldown":1.25,"JumpCurve":{"keys":[[0,0,0,4],[0.5,1,0,0],[1,0,-4,0]]},)"
                       R"("StartDiceStats":[{"Id":0,"Value":1},{"Id":1,"Value":2},{"Id":2,"Value":3},)"
                       R"({"Id":3,"Value":4},{"Id":4,"Value":5},{"Id":5,"Value":7}]})"},
        {"tetris/TetrisGridConfig.json",
         R"({"$type":"TetrisGridConfig","ColCount":3,"RowCount":4,"Spacing":0.2,"LockData":[)"
         R"({"ID":4,"BlockModel":"b/Two","UnlockPrice":50,"RowIndex":2,"ColIndex":1}]})"},
        {"l/Level.json", R"({"$type":"TetrisLevelModel","Size":2,"GridSize":{"x":5,"y":5},)"
                         R"("MaxVisibleCount":2,"Voxels":["v/Dirt"],"FirstBlockPrice":10,"PriceStep":5})"},
        {"v/Dirt.json", R"({"$type":"VoxelConfig","Health":4})"},
    };
    engine::AssetDatabase database([&](const std::string& file) -> std::optional<std::string> {
        auto it = files.find(file);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    auto config = database.Load<TetrisConfig>("tetris/TetrisConfig");
    auto grid = database.Load<TetrisGridConfig>("tetris/TetrisGridConfig");
    // Requested as the base type; the "$type" in the file decides which class is created, which
    // the cast further down confirms.
    auto level = database.Load<Morvane::Configs::BaseLevelConfig>("l/Level");
    // Stops the test at the first sign of trouble, because the lines below follow references
    // without testing each one for null.
    ASSERT_THAT(database.Problems(), ElementsAre());
    ASSERT_NE(config, nullptr);
    ASSERT_NE(grid, nullptr);

    ASSERT_EQ(config->BlockModels.size(), 2u);
    const BlockModel& two = *config->BlockModels[1];
    EXPECT_EQ(two.Value, 3);
    ASSERT_EQ(two.Checkpoints.size(), 1u);
    EXPECT_EQ(two.Checkpoints[0].y, -1);
    // Both shapes name "m/A", so the two pointers must be equal and not merely lead to equal
    // materials.
    EXPECT_EQ(two.BlockMaterial, config->BlockModels[0]->BlockMaterial);

    const TetrisDiceModel& saw = *config->GetDiceModel(WeaponType::Saw);
    EXPECT_EQ(saw.Title, "Cutter");
    EXPECT_FLOAT_EQ(saw.JumpDuration, 0.4f);
    EXPECT_FLOAT_EQ(saw.JumpPower, 2);
    EXPECT_FLOAT_EQ(saw.ShootDuration, 0.2f);
    EXPECT_FLOAT_EQ(saw.ShootScale, 1.5f);
    EXPECT_FLOAT_EQ(saw.AttackCooldown, 1.25f);
    // 0.5 is the time of the middle key, so the curve must return exactly that key's value,
    // whatever its shape between the keys.
    EXPECT_FLOAT_EQ(saw.JumpCurve.Evaluate(0.5f), 1);
    ASSERT_EQ(saw.StartDiceStats.size(), 6u);
    EXPECT_EQ(saw.StartDiceStats[5].Id, 5);
    // The last value is 7 where the row 1 to 5 would continue with 6, so a value derived from the
    // Id would be noticed.
    EXPECT_EQ(saw.StartDiceStats[5].Value, 7);

    EXPECT_FLOAT_EQ(grid->Spacing, 0.2f);
    ASSERT_EQ(grid->LockData.size(), 1u);
    EXPECT_EQ(grid->LockData[0].ID, 4);
    EXPECT_EQ(grid->LockData[0].BlockModel, config->BlockModels[1]) << "the cover's shape is the same asset";
    EXPECT_EQ(grid->LockData[0].UnlockPrice, 50);
    EXPECT_EQ(grid->LockData[0].RowIndex, 2);
    EXPECT_EQ(grid->LockData[0].ColIndex, 1);

    auto* tetrisLevel = dynamic_cast<Morvane::Configs::TetrisLevelModel*>(level.get());
    // Casting a null pointer gives null, so this covers a level that failed to load as well as one
    // of the wrong class.
    ASSERT_NE(tetrisLevel, nullptr);
    EXPECT_EQ(tetrisLevel->FirstBlockPrice, 10);
    EXPECT_EQ(tetrisLevel->PriceStep, 5);
    EXPECT_EQ(tetrisLevel->Size, 2);
}

TEST(TetrisConfigTest, TheFieldIsWorthTheBestSetOfShapesThatFitsOnItSideBySide) {
    auto single = Shape(1, {});
    // Lies along a column and is not turned. In the 3 by 3 case each column therefore takes one
    // domino and one single, 3 + 1 = 4, for 12 in all; with turning, four dominoes and a single
    // would reach 13.
    auto domino = Shape(3, {{0, -1}});
    // Two of these stacked fill two columns of the 3 by 4 field for 20, and the third column takes
    // two dominoes for 6: 26 together.
    auto square = Shape(10, {{1, 0}, {0, -1}, {1, -1}});
    // Covers three cells in one row and two more along the middle column. On 3 by 4 it leaves
    // three cells in each side column, worth 3 + 1 each, and one cell in the middle.
    auto tee = Shape(16, {{-1, 0}, {1, 0}, {0, -1}, {0, -2}});
    // Four cells in a row cannot fit three columns. Turned upright it would fit the four rows, so
    // the expected 0 also depends on shapes keeping their orientation.
    auto tooWide = Shape(100, {{1, 0}, {2, 0}, {3, 0}});
    struct Case {
        const char* name;
        int cols, rows;
        std::vector<std::shared_ptr<BlockModel>> shapes;
        int value;
    };
    for (const Case& t : {
             Case{"singles fill every cell", 3, 4, {single}, 12},
             Case{"vertical dominoes, two per column", 3, 4, {domino}, 18},
             Case{"dominoes and a single in an odd column", 3, 3, {single, domino}, 12},
             Case{"two squares leave one column to dominoes", 3, 4, {domino, square}, 26},
             Case{"one tee, then a domino and a single in each side column and a single",
                  3,
                  4,
                  {single, domino, tee},
                  16 + 4 + 4 + 1},
             Case{"a shape wider than the field counts nothing", 3, 4, {tooWide}, 0},
             Case{"big fields use the best value per cell", 6, 6, {single, square}, 90},
         }) {
        TetrisConfig rules;
        rules.BlockModels = t.shapes;
        TetrisGridConfig grid;
        grid.ColCount = t.cols;
        grid.RowCount = t.rows;
        // For the 6 by 6 field the square is worth 10 / 4 = 2.5 per cell, and 36 cells give 90.
        // Nine squares fill that field exactly, so here the estimate equals the true best; where
        // shapes leave gaps, value per cell gives only an upper bound.
        EXPECT_EQ(ContentCheck::HighestFieldValue(rules, grid), t.value) << t.name;
    }
}

}  // namespace
