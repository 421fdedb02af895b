/*
 * Checks ContentCheck against the Tetris content twice over: the shipped assets must load and pass
 * with no lines at all, and copies damaged in one place must produce a line naming the file and
 * field. The damaged cases are a table of Breakage rows; for each row the fixture copies the asset
 * folder to a temporary one, Edit rewrites one JSON file there, and CheckAssets runs on the copy.
 * A row matches a substring in any reported line, so one edit may cause further lines without
 * failing its case. The tests rely on concrete shipped values, such as list positions and row
 * counts, so a change of content can require a change here.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/json/Json.h"
#include "game/configs/ContentCheck.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"

using namespace Morvane;
using namespace Morvane::Configs;
using Morvane::Tetris::Models::TetrisConfig;
using Morvane::Tetris::Models::TetrisGridConfig;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The source tree's own assets. The tests read and copy from here, and write only to the temporary
// copy, so a failing case cannot damage the content.
const std::filesystem::path SHIPPED = std::filesystem::path(MORVANE_SOURCE_DIR) / "assets";

// Loads the three assets that make up the Tetris game and runs the checks on the loaded objects,
// unlike the breakage cases, which go through CheckAssets and a folder.
TEST(TetrisContentCheckTest, ShippedTetrisContentIsSoundAndPricesRiseLevelByLevel) {
    engine::AssetDatabase database(SHIPPED);
    auto game = database.Load<GameConfig>("tetris/GameConfig");
    auto rules = database.Load<TetrisConfig>(TetrisConfig::ASSET_PATH);
    auto grid = database.Load<TetrisGridConfig>(TetrisGridConfig::ASSET_PATH);
    // These stop the test on a failed load, since the objects are dereferenced below.
    ASSERT_NE(game, nullptr);
    ASSERT_NE(rules, nullptr);
    ASSERT_NE(grid, nullptr);
    // Loading records its own problems separately from the checks, so both lists have to be empty.
    EXPECT_THAT(database.Problems(), ElementsAre());
    EXPECT_THAT(ContentCheck::CheckGameConfig(*game, Configs::GameType::Tetris, "tetris/GameConfig.json"),
                ElementsAre());
    EXPECT_THAT(ContentCheck::CheckTetrisGame(*game, *rules, *grid, "tetris/GameConfig.json"), ElementsAre());

    ASSERT_EQ(game->Levels.size(), 60u);
    // Starting at -1 lets the first level cost 0, while every later level must be strictly dearer:
    // first prices of 0, 5, 5 would fail at level 3.
    int lastFirst = -1, lastStep = -1;
    for (size_t n = 0; n < game->Levels.size(); ++n) {
        // Levels are held through a base type, so a level of another game shows up as a null cast
        // and not as a load failure.
        auto* level = dynamic_cast<const TetrisLevelModel*>(game->Levels[n].get());
        ASSERT_NE(level, nullptr) << "level " << n + 1;
        EXPECT_GT(level->FirstBlockPrice, lastFirst) << "level " << n + 1;
        EXPECT_GT(level->PriceStep, lastStep) << "level " << n + 1;
        lastFirst = level->FirstBlockPrice;
        lastStep = level->PriceStep;
    }
    // Shapes and locks have lower bounds, so content may add more. The dice count and the field
    // size are exact, and the totals below depend on the 3 x 4 field.
    EXPECT_GE(rules->BlockModels.size(), 5u);
    EXPECT_EQ(rules->Dices.size(), 4u);
    EXPECT_EQ(grid->ColCount, 3);
    EXPECT_EQ(grid->RowCount, 4);
    EXPECT_GE(grid->LockData.size(), 3u);
    // Side 6 + 17 upgrades + 16 thresholds x 2, and a tee, a corner, a domino and two singles.
    EXPECT_EQ(ContentCheck::HighestFieldValue(*rules, *grid), 16 + 4 + 2 + 1 + 1);
    // The best side, 6 + 17 + 32 = 55, plus the best field, 24, gives 79. That is the highest
    // weapon row a dice can ask for, and the last breakage case raises it past the rows available.
    EXPECT_EQ(ContentCheck::HighestTetrisValue(*game, *rules, *grid), 55 + 24);
}

// Each case breaks one Tetris file of a copy of the shipped content and names a line the check must print.
struct Breakage {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    // Path relative to the asset root, with its extension.
    const char* file;
    // Changes the parsed JSON in place; Edit writes the result back.
    std::function<void(engine::ordered_json&)> edit;
    // Matched as a substring, so it may leave out the end of the reported line.
    const char* expectedLine;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

// Gives each test a private, writable copy of the shipped assets under root and deletes it
// afterwards.
class TetrisContentBreakageTest : public ::testing::TestWithParam<Breakage> {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep copies apart when several test processes
        // run at once.
        std::string name = "morvane_tetris_content_" + std::to_string(::getpid()) + "_" + info->name();
        // Parameterised test names contain a slash, as in NamesTheFileAndField/NoSides, which
        // would otherwise be taken as a nested folder.
        std::replace(name.begin(), name.end(), '/', '_');
        root = std::filesystem::temp_directory_path() / name;
        // A leftover folder of the same name must go first, because the copy below does not
        // overwrite existing files and would throw.
        std::filesystem::remove_all(root);
        std::filesystem::copy(SHIPPED, root, std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Reads a file of the copy, applies the edit and writes it back under the same name. The whole
    // text is in memory before the output stream truncates the file.
    void Edit(const std::string& file, const std::function<void(engine::ordered_json&)>& edit) {
        std::ifstream in(root / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto json = engine::Json::Parse(text).value();
        edit(json);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a check reads the file.
        std::ofstream(root / file) << engine::Json::Pretty(json);
    }

    std::filesystem::path root;
};

// Runs once for each row of the table below. Contains with HasSubstr asks for at least one
// matching line and ignores the rest.
TEST_P(TetrisContentBreakageTest, NamesTheFileAndField) {
    const Breakage& breakage = GetParam();
    Edit(breakage.file, breakage.edit);
    EXPECT_THAT(ContentCheck::CheckAssets(root), Contains(HasSubstr(breakage.expectedLine)));
}

using TetrisContentCopyTest = TetrisContentBreakageTest;

// Uses the same fixture through an alias, as a plain TEST_F under its own suite name. It has no
// parameter, so GetParam must not be called here. The removed file is reported under
// GameConfig.json, the file of the game that needs it.
TEST_F(TetrisContentCopyTest, AMissingFieldIsReportedForTheTetrisGame) {
    std::filesystem::remove(root / "tetris/TetrisGridConfig.json");
    EXPECT_THAT(
        ContentCheck::CheckAssets(root),
        Contains(HasSubstr("tetris/GameConfig.json: tetris/TetrisGridConfig: missing or unreadable")));
}

// Indices in the expected lines follow the shipped lists: a shape pushed onto five becomes
// BlockModels[5]. Some faults are reported in another file than the edited one, for instance a
// dice kind erased from TetrisConfig.json is reported at the matching entry of GameConfig.json.
// The 1e-40 duration is above zero yet below the 0.05 minimum, so a mere sign check would let it
// through. In the last case the tee's 16 becomes 60: 60 + 4 + 2 + 1 + 1 = 68, and 55 + 68 = 123
// exceeds the 110 rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TetrisContentBreakageTest,
    ::testing::Values(
        Breakage{"ShapeOffsetNotWhole", "tetris/blocks/Domino.json",
                 [](auto& j) { j["Checkpoints"][0]["y"] = -0.5; },
                 "tetris/blocks/Domino.json: Checkpoints[0]: offsets must be whole numbers"},
        Breakage{"ShapeRepeatsTheCentralCell", "tetris/blocks/Domino.json",
                 [](auto& j) {
                     // Checkpoints are offsets from a central cell that is always part of the
                     // shape, so (0, 0) would count that cell twice.
                     j["Checkpoints"].push_back({{"x", 0}, {"y", 0}});
                 },
                 "tetris/blocks/Domino.json: Checkpoints[1]: (0, 0) is the central cell"},
        Breakage{"ShapeTallerThanTheField", "tetris/blocks/Tee.json",
                 [](auto& j) {
                     // A cell at -4 together with the central one at 0 spans five rows, one more
                     // than the field's four, so no position can hold it.
                     j["Checkpoints"].push_back({{"x", 0}, {"y", -4}});
                 },
                 "tetris/TetrisConfig.json: BlockModels[4]: the shape fits nowhere on the 3 x 4 field"},
        Breakage{"ShapeListedTwice", "tetris/TetrisConfig.json",
                 [](auto& j) { j["BlockModels"].push_back("tetris/blocks/Single"); },
                 "tetris/TetrisConfig.json: BlockModels[5]: repeats BlockModels[0]"},
        Breakage{"SideIdOutOfRange", "tetris/dices/Saw.json",
                 [](auto& j) { j["StartDiceStats"][5]["Id"] = 6; },
                 "tetris/dices/Saw.json: StartDiceStats[5].Id: 6 is not a side id 0 to 5"},
        Breakage{"SideIdTwice", "tetris/dices/Saw.json", [](auto& j) { j["StartDiceStats"][5]["Id"] = 0; },
                 "tetris/dices/Saw.json: StartDiceStats[5].Id: side 0 is listed twice"},
        Breakage{
            "OneDistinctSide", "tetris/dices/Laser.json",
            [](auto& j) { j["StartDiceStats"] = engine::ordered_json::parse(R"([{"Id":0,"Value":3}])"); },
            "tetris/dices/Laser.json: StartDiceStats: fewer than two distinct side ids"},
        Breakage{"NoSides", "tetris/dices/Machinegun.json", [](auto& j) { j.erase("StartDiceStats"); },
                 "tetris/dices/Machinegun.json: StartDiceStats: 0 sides; a dice has 6"},
        Breakage{"SideWorthNothing", "tetris/dices/Machinegun.json",
                 [](auto& j) { j["StartDiceStats"][2]["Value"] = 0; },
                 "tetris/dices/Machinegun.json: StartDiceStats[2].Value: must be 1 to 1000000"},
        Breakage{"JumpDurationDenormal", "tetris/dices/Saw.json", [](auto& j) { j["JumpDuration"] = 1e-40; },
                 "tetris/dices/Saw.json: JumpDuration: must be 0.05 to 10 seconds"},
        Breakage{"CooldownHuge", "tetris/dices/Saw.json", [](auto& j) { j["AttackCooldown"] = 1e30; },
                 "tetris/dices/Saw.json: AttackCooldown: must be 0 to 60 seconds"},
        Breakage{"BlockWorthHuge", "tetris/blocks/Tee.json", [](auto& j) { j["Value"] = 2000000000; },
                 "tetris/blocks/Tee.json: Value: must be 0 to 1000000"},
        Breakage{"NoJumpCurve", "tetris/dices/Rocket.json", [](auto& j) { j.erase("JumpCurve"); },
                 "tetris/dices/Rocket.json: JumpCurve: missing"},
        Breakage{"BrokenJumpCurve", "tetris/dices/Rocket.json",
                 [](auto& j) { j["JumpCurve"]["keys"][1] = "high"; },
                 "tetris/dices/Rocket.json: JumpCurve: keys[1]: expected 4 numbers"},
        Breakage{"LockIdTwice", "tetris/TetrisGridConfig.json", [](auto& j) { j["LockData"][1]["ID"] = 0; },
                 "tetris/TetrisGridConfig.json: LockData[1].ID: lock 0 is listed twice"},
        Breakage{"LockOutsideTheField", "tetris/TetrisGridConfig.json",
                 [](auto& j) { j["LockData"][0]["ColIndex"] = 3; },
                 "tetris/TetrisGridConfig.json: LockData[0]: central cell (3, 0) is outside the 3 x 4 field"},
        Breakage{
            "LockCoverSticksOut", "tetris/TetrisGridConfig.json",
            [](auto& j) { j["LockData"][2]["RowIndex"] = 0; },
            "tetris/TetrisGridConfig.json: LockData[2].BlockModel: checkpoint 0 falls outside the field"},
        Breakage{"LockWithoutShape", "tetris/TetrisGridConfig.json",
                 [](auto& j) { j["LockData"][1].erase("BlockModel"); },
                 "tetris/TetrisGridConfig.json: LockData[1].BlockModel: missing"},
        Breakage{"NegativeFirstPrice", "tetris/levels/Level03.json",
                 [](auto& j) { j["FirstBlockPrice"] = -1; },
                 "tetris/levels/Level03.json: FirstBlockPrice: must not be negative"},
        Breakage{"NegativePriceStep", "tetris/levels/Level20.json", [](auto& j) { j["PriceStep"] = -5; },
                 "tetris/levels/Level20.json: PriceStep: must not be negative"},
        Breakage{"LevelOfTheOtherGame", "tetris/GameConfig.json",
                 [](auto& j) { j["Levels"][1] = "dice/levels/Level02"; },
                 "tetris/GameConfig.json: Levels[1]: not a TetrisLevelModel"},
        Breakage{"DiceWithoutTetrisKind", "tetris/TetrisConfig.json", [](auto& j) { j["Dices"].erase(2); },
                 "tetris/GameConfig.json: Dices[2].Dice: Laser dice has no Tetris dice kind"},
        Breakage{"DiceWithoutWeapon", "tetris/GameConfig.json", [](auto& j) { j["Weapons"].erase(3); },
                 "tetris/GameConfig.json: Dices[3].Dice: Rocket dice has no entry in Weapons"},
        // A tee worth 60 makes a chain of 68 blocks below a side of 55.
        Breakage{"WeaponRowsShortOfTheChain", "tetris/blocks/Tee.json", [](auto& j) { j["Value"] = 60; },
                 "tetris/GameConfig.json: Weapons[1].Params: 110 rows; a dice can reach 123"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
