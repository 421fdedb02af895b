/*
 * Runs the content check on the game's asset folder and on damaged copies of it. The undamaged
 * folder must give no line at all, and its levels must grow in health and reward. The damage tests
 * are table driven: the fixture copies the folder to a temporary place, a case changes one file or
 * the folder itself, and the lines returned by CheckAssets are searched for the expected text. The
 * tables at the end therefore record the limits and the wording of the messages, so a change to
 * either in the check has to be made here too.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/json/Json.h"
#include "game/configs/ContentCheck.h"
#include "game/configs/VoxelConfig.h"

using namespace Morvane;
using namespace Morvane::Configs;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Comes from the source tree through a macro set at build time. Tests read it in place and do
// their damage in copies.
const std::filesystem::path SHIPPED = std::filesystem::path(MORVANE_SOURCE_DIR) / "assets";

engine::ordered_json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Json::Parse(text).value();
}

void WriteJson(const std::filesystem::path& file, const engine::ordered_json& json) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the check reads it. Opening it also discards the old content.
    std::ofstream(file) << engine::Json::Pretty(json);
}

TEST(ContentCheckTest, ShippedContentHasNoProblem) {
    // An empty ElementsAre() matches an empty list and, on failure, prints the lines that were
    // found.
    EXPECT_THAT(ContentCheck::CheckAssets(SHIPPED), ElementsAre());

    engine::AssetDatabase database(SHIPPED);
    auto game = database.Load<GameConfig>("dice/GameConfig");
    ASSERT_NE(game, nullptr);
    // Checks the loaded object directly; the last argument is the file name the lines would carry.
    EXPECT_THAT(ContentCheck::CheckGameConfig(*game, Configs::GameType::Dice, "dice/GameConfig.json"),
                ElementsAre());
    EXPECT_EQ(game->Levels.size(), 60u);
}

// Sums health and coins over all cells of all walls of a level and requires both totals to rise
// strictly from one level to the next. Equal totals fail as well, so reordering levels or tuning a
// voxel can break this test.
TEST(ContentCheckTest, ShippedLevelsAskForMoreWorkAndPayMoreOneAfterAnother) {
    engine::AssetDatabase database(SHIPPED);
    auto game = database.Load<GameConfig>("dice/GameConfig");
    ASSERT_NE(game, nullptr);
    // Starting from 0 means the first level must have some health and some coins too.
    double lastHealth = 0, lastCoins = 0;
    for (size_t n = 0; n < game->Levels.size(); ++n) {
        const auto& level = *game->Levels[n];
        double health = 0, coins = 0;
        for (int wall = 0; wall < level.Size; ++wall) {
            // A wall without a fixed layout gives null here and is handled as a wall of a single
            // voxel type.
            auto layout = level.GetConstWall(wall);
            for (int cell = 0; cell < level.GridSize.x * level.GridSize.y; ++cell) {
                // With a layout the cell picks the voxel. Without one the wall number picks it for
                // the whole wall, wrapping round the list: with three voxels, wall 4 uses entry 4
                // % 3 = 1. Both lists must have entries, since the remainder of a division by zero
                // is undefined.
                const auto& type = layout ? layout->Voxels[static_cast<size_t>(cell) % layout->Voxels.size()]
                                          : level.Voxels[static_cast<size_t>(wall) % level.Voxels.size()];
                health += type->Health;
                for (const auto& reward : type->RewardResources)
                    if (reward.Id == "coinInLevel") coins += reward.Value;
            }
        }
        EXPECT_GT(health, lastHealth) << "level " << n + 1;
        EXPECT_GT(coins, lastCoins) << "level " << n + 1;
        lastHealth = health;
        lastCoins = coins;
    }
}

// Each case breaks one file of a copy of the shipped content and names a line the check must print.
struct Breakage {
    // Becomes the last part of the test name, so it must be unique in its table and made of
    // letters and digits.
    const char* name;
    // Path inside the copied folder, with its extension.
    const char* file;
    // Changes the parsed file in place; the test writes the result back.
    std::function<void(engine::ordered_json&)> edit;
    // Needs to be only a part of a reported line, which may go on after it.
    const char* expectedLine;
};

// GoogleTest finds this by argument type and uses it to print the parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

// A copy of the shipped content per test, to damage.
template <class Case>
class ContentCopyTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folder.
        std::string name = "morvane_content_" + std::to_string(::getpid()) + "_" + info->name();
        // Names of parameterised tests contain a slash, as in "NamesTheFileAndField/WallTooWide",
        // which would otherwise act as a folder separator.
        std::replace(name.begin(), name.end(), '/', '_');
        root = std::filesystem::temp_directory_path() / name;
        // Clears what an earlier run that ended early may have left under the same name, since the
        // copy below fails on files that already exist.
        std::filesystem::remove_all(root);
        std::filesystem::copy(SHIPPED, root, std::filesystem::copy_options::recursive);
    }
    // Symbolic links are removed themselves and not followed, so the link cases clean up like the
    // others.
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

using ContentCheckBreakageTest = ContentCopyTest<Breakage>;

TEST_P(ContentCheckBreakageTest, NamesTheFileAndField) {
    const Breakage& breakage = GetParam();
    auto file = root / breakage.file;
    auto json = ReadJson(file);
    breakage.edit(json);
    WriteJson(file, json);
    // Other lines are allowed, because one broken file can also cause problems in the files that
    // refer to it.
    EXPECT_THAT(ContentCheck::CheckAssets(root), Contains(HasSubstr(breakage.expectedLine)));
}

using ContentCheckCopyTest = ContentCheckBreakageTest;

// Runs on the same fixture but without a parameter, so it must not call GetParam(). The broken
// voxel file may be reached from many levels, yet its own error is listed once; a file that refers
// to it still gets a line naming the reference.
TEST_F(ContentCheckCopyTest, AnUnreadableFileIsReportedOnceThoughOthersReferToIt) {
    // Replaces the whole file, since opening the stream truncates it.
    std::ofstream(root / "voxels/Dirt.json") << "{ not json";
    auto lines = ContentCheck::CheckAssets(root);
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.starts_with("voxels/Dirt.json: not valid JSON"); }),
        1);
    EXPECT_THAT(lines,
                Contains(HasSubstr("dice/levels/Level01.json: Voxels[0]: cannot load asset 'voxels/Dirt'")));
}

// Each case damages the folder itself (links, special files, names) and names a line the check must
// print; none may abort, hang or split a line.
struct FolderDamage {
    // Like the name in Breakage, this ends up in the test name.
    const char* name;
    // Gets the root of the copy and may delete, link or resize anything below it.
    std::function<void(const std::filesystem::path& root)> damage;
    const char* expectedLine;
};

void PrintTo(const FolderDamage& damage, std::ostream* out) {
    *out << damage.name;
}

using ContentCheckFolderTest = ContentCopyTest<FolderDamage>;

TEST_P(ContentCheckFolderTest, IsReportedOnOneLineWithoutAborting) {
    GetParam().damage(root);
    auto lines = ContentCheck::CheckAssets(root);
    EXPECT_THAT(lines, Contains(HasSubstr(GetParam().expectedLine)));
    // A file name can hold a line break; printed raw it would look like a second, forged report
    // line. The NewlineInName case expects it as \x0a.
    for (const auto& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

// These cases concern what the file system offers rather than what the JSON says. Three of them
// end in the same message, because a missing GameConfig, one of another type and an empty folder
// all leave no game to check.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCheckFolderTest,
    ::testing::Values(
        FolderDamage{"LinkLoop",
                     [](const auto& root) {
                         // Relative targets are resolved in the link's own folder, so a.json leads
                         // to b.json and back again. Following the links never reaches a file.
                         std::filesystem::create_symlink("b.json", root / "voxels/a.json");
                         std::filesystem::create_symlink("a.json", root / "voxels/b.json");
                     },
                     "voxels/a.json: not a regular file"},
        FolderDamage{"FifoInPlaceOfAnAsset",
                     [](const auto& root) {
                         std::filesystem::remove(root / "voxels/Dirt.json");
                         // Opening a FIFO for reading normally blocks until a writer appears, and
                         // here none comes, so the check has to look at the file type before it
                         // opens anything.
                         ASSERT_EQ(::mkfifo((root / "voxels/Dirt.json").c_str(), 0600), 0);
                     },
                     "dice/levels/Level01.json: Voxels[0]: cannot load asset 'voxels/Dirt'"},
        FolderDamage{"OversizedFile",
                     [](const auto& root) {
                         // One byte past the limit, 4194305 bytes, so the boundary itself is
                         // tested. The file grows by zero bytes, but the size has to be reported
                         // before its content is judged.
                         std::filesystem::resize_file(root / "voxels/Dirt.json",
                                                      engine::AssetDatabase::MAX_FILE_BYTES + 1);
                     },
                     "voxels/Dirt.json: cannot read: larger than 4194304 bytes"},
        FolderDamage{"NewlineInName",
                     [](const auto& root) { std::ofstream(root / "voxels/Forged\nx: fake.json") << "{"; },
                     "voxels/Forged\\x0ax: fake.json: not valid JSON"},
        FolderDamage{"NoGameConfig",
                     [](const auto& root) { std::filesystem::remove(root / "dice/GameConfig.json"); },
                     "dice/GameConfig.json: no GameConfig could be loaded"},
        FolderDamage{"GameConfigOfAnotherType",
                     [](const auto& root) {
                         // A well-formed asset of the wrong type: the file parses, so the failure
                         // has to come from its "$type".
                         auto json = ReadJson(root / "dice/Player.json");
                         WriteJson(root / "dice/GameConfig.json", json);
                     },
                     "dice/GameConfig.json: no GameConfig could be loaded"},
        FolderDamage{"EmptyFolder",
                     [](const auto& root) {
                         // The folder must exist again, though empty, so that the check meets
                         // missing content and not a missing root.
                         std::filesystem::remove_all(root);
                         std::filesystem::create_directory(root);
                     },
                     "dice/GameConfig.json: no GameConfig could be loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

// Many cases sit just past a rule: a 5 x 5 layout that loses one voxel has 24 entries, and a dice
// that loses one face has 5. Missing weapon rows are reported in two ways, by count for the saw
// (109 of 110) and by dice value for the machinegun, where the row at position 49 is the one for
// value 50. The number cases include 1e39, above the float maximum of about 3.4e38, and 1e-40,
// which is still above zero as a float and so would pass a plain test for positive values.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCheckBreakageTest,
    ::testing::Values(
        Breakage{"EmptyLevelVoxels", "dice/levels/Level01.json",
                 [](auto& j) { j["Voxels"] = engine::ordered_json::array(); },
                 "dice/levels/Level01.json: Voxels: empty"},
        Breakage{"MissingReference", "dice/GameConfig.json",
                 [](auto& j) { j["Weapons"][1] = "weapons/Sword"; },
                 "dice/GameConfig.json: Weapons[1]: cannot load asset 'weapons/Sword'"},
        Breakage{"CellKindWithoutParams", "grids/Grid3x3.json",
                 [](auto& j) { j["Params"].erase(3); },  // the Rocket entry
                 "grids/Grid3x3.json: Cells[5].WeaponType: Rocket has no entry in Params"},
        Breakage{"CellKindWithoutWeapon", "dice/GameConfig.json", [](auto& j) { j["Weapons"].erase(3); },
                 "dice/GameConfig.json: Grids[0].Cells[5].WeaponType: Rocket has no entry in Weapons"},
        Breakage{"DiceWithFiveFaces", "dices/Laser.json", [](auto& j) { j["Edges"].erase(0); },
                 "dices/Laser.json: Edges: 5 faces; a dice has 6"},
        Breakage{"LayoutCountOffGrid", "dice/walls/Checker5x5.json", [](auto& j) { j["Voxels"].erase(0); },
                 "dice/walls/Checker5x5.json: Voxels: 24 entries for a 5 x 5 grid"},
        Breakage{"FileWithoutType", "cards/Cooldown.json", [](auto& j) { j.erase("$type"); },
                 "cards/Cooldown.json: $type: missing"},
        Breakage{"CooldownWithoutFloor", "cards/Cooldown.json", [](auto& j) { j.erase("MinDelay"); },
                 "cards/Cooldown.json: MinDelay: a Cooldown card needs a floor above 0 s"},
        Breakage{"PositionalRowsShort", "weapons/Saw.json", [](auto& j) { j["Params"].erase(109); },
                 "dice/GameConfig.json: Weapons[1].Params: 109 rows; a dice can reach 110"},
        Breakage{"MachinegunValueWithoutRow", "weapons/Machinegun.json",
                 [](auto& j) { j["Params"].erase(49); },
                 "dice/GameConfig.json: Weapons[0].Params: no row for dice value 50; a dice can reach 110"},
        // One more listed price lets a face reach one more, doubled: two values past the rows.
        Breakage{"LongerPriceListNeedsMoreRows", "dices/prices/Premium.json",
                 [](auto& j) { j["Prices"].push_back(10000); },
                 "dice/GameConfig.json: Weapons[2].Params: 110 rows; a dice can reach 112"},
        Breakage{"PriceThatDoesNotRise", "dices/prices/Cheap.json",
                 [](auto& j) {
                     // The third price equals the second, which shows that prices must rise
                     // strictly; not falling is not enough.
                     j["Prices"] = engine::ordered_json::array({10, 20, 20});
                 },
                 "dices/prices/Cheap.json: Prices[2]: must be above Prices[1] (20)"},
        // The rules across files: the dice list against the levels and the grids.
        Breakage{"NoStarterDice", "dice/GameConfig.json", [](auto& j) { j["Dices"][0]["LevelComplete"] = 1; },
                 "dice/GameConfig.json: Dices: no dice with LevelComplete 0"},
        Breakage{"DiceListedTwice", "dice/GameConfig.json",
                 [](auto& j) { j["Dices"][1]["Dice"] = "dices/Machinegun"; },
                 "dice/GameConfig.json: Dices[1].Dice: a second Machinegun dice"},
        Breakage{"FewerFreeCellsThanDiceKinds", "grids/Grid3x3.json",
                 [](auto& j) {
                     // Locks the cells at positions 0 to 5. Two cells stay free after that, fewer
                     // than the four dice kinds.
                     for (int i = 0; i < 6; ++i) j["Cells"][i]["IsLocked"] = true;
                 },
                 "dice/GameConfig.json: Grids[0].Cells: 2 unlocked cells for 4 dice kinds"},
        Breakage{"WallTooWide", "dice/levels/Level20.json", [](auto& j) { j["GridSize"]["x"] = 17; },
                 "dice/levels/Level20.json: GridSize: both sizes must be at most 16"},
        // Values past any sensible maximum: each would exhaust memory or make a level that never ends.
        Breakage{"VoxelHealthHuge", "voxels/Dirt.json", [](auto& j) { j["Health"] = 1000000000; },
                 "voxels/Dirt.json: Health: must be 1 to 100000"},
        Breakage{"DebrisPartsHuge", "voxels/Dirt.json", [](auto& j) { j["GridSizeParts"] = 1000; },
                 "voxels/Dirt.json: GridSizeParts: must be 1 to 6"},
        Breakage{"DebrisScaleBeyondFloat", "voxels/Dirt.json", [](auto& j) { j["ScaleParts"] = 1e39; },
                 "voxels/Dirt.json: ScaleParts: must be 0.01 to 10"},
        Breakage{"RewardBeyondFloat", "voxels/Dirt.json",
                 [](auto& j) { j["RewardResources"][0]["Value"] = 1e300; },
                 "voxels/Dirt.json: RewardResources[0].Value: must be 0 to 1000000"},
        Breakage{"VoxelScaleBeyondFloat", "dice/levels/Level01.json", [](auto& j) { j["VoxelScale"] = 1e39; },
                 "dice/levels/Level01.json: VoxelScale: must be 0.1 to 10"},
        // Values a negative breaks, and tiny ones (a float's denormals) that make a level crawl.
        Breakage{"RewardNegative", "voxels/Dirt.json", [](auto& j) { j["RewardResources"][0]["Value"] = -5; },
                 "voxels/Dirt.json: RewardResources[0].Value: must be 0 to 1000000"},
        Breakage{
            "DefaultCoinsNegative", "resources/ResourcesConfig.json",
            [](auto& j) { j["ResourcesDouble"][1]["DefaultValue"] = -1e9; },
            "resources/ResourcesConfig.json: ResourcesDouble[1].DefaultValue: must be 0 to 9007199254740992"},
        Breakage{"DamageNegative", "weapons/Machinegun.json", [](auto& j) { j["BaseDamage"] = -3; },
                 "weapons/Machinegun.json: BaseDamage: must be 0 to 1000000"},
        Breakage{"AddedDamageNegative", "weapons/Saw.json",
                 [](auto& j) { j["Params"][4]["AddedDamage"] = -1; },
                 "weapons/Saw.json: Params[4].AddedDamage: must be 0 to 1000000"},
        Breakage{"CardTakesFacesAway", "cards/ChangeOneSide.json", [](auto& j) { j["Value"] = -2; },
                 "cards/ChangeOneSide.json: Value: a card that changes faces adds 1 to 1000 to each"},
        Breakage{"FaceNumberHuge", "dices/Laser.json", [](auto& j) { j["Edges"][0]["Number"] = 2000000000; },
                 "dices/Laser.json: Edges[0].Number: must be 1 to 1000000"},
        Breakage{"VoxelScaleDenormal", "dice/levels/Level01.json", [](auto& j) { j["VoxelScale"] = 1e-40; },
                 "dice/levels/Level01.json: VoxelScale: must be 0.1 to 10"},
        Breakage{"PlayerSpeedDenormal", "dice/Player.json", [](auto& j) { j["MoveSpeed"] = 1e-40; },
                 "dice/Player.json: MoveSpeed: must be 0.1 to 100 units per second"},
        Breakage{"AttackDelayDenormal", "weapons/Laser.json",
                 [](auto& j) { j["DelayBetweenAttacks"] = 1e-40; },
                 "weapons/Laser.json: DelayBetweenAttacks: must be 0.01 to 60 seconds"},
        Breakage{"MaterialFloatBeyondFloat", "materials/voxels/Dirt1.json",
                 [](auto& j) { j["Floats"] = {{"_Glossiness", 1e300}}; },
                 "materials/voxels/Dirt1.json: Floats._Glossiness: must be within 1000000 either way"},
        Breakage{"PlayerGridHuge", "grids/Grid3x3.json",
                 [](auto& j) { j["GridSize"] = {{"x", 100000}, {"y", 100000}}; },
                 "grids/Grid3x3.json: GridSize: both sizes must be at most 8"},
        Breakage{"BulletsHuge", "weapons/Machinegun.json",
                 [](auto& j) { j["Params"][0]["CountBullets"] = 1000000000; },
                 "weapons/Machinegun.json: Params[0].CountBullets: must be 1 to 100"},
        Breakage{"SawBreaksHuge", "weapons/Saw.json",
                 [](auto& j) { j["Params"][0]["VoxelsBreak"] = 1000000000; },
                 "weapons/Saw.json: Params[0].VoxelsBreak: must be 1 to 1000"},
        Breakage{"RocketRadiusHuge", "weapons/Rocket.json", [](auto& j) { j["Params"][0]["Radius"] = 1e30; },
                 "weapons/Rocket.json: Params[0].Radius: must be 0.1 to 100"},
        Breakage{"PlayerSpeedBeyondFloat", "dice/Player.json", [](auto& j) { j["MoveSpeed"] = 1e39; },
                 "dice/Player.json: MoveSpeed: must be 0.1 to 100 units per second"},
        Breakage{"CameraAngleBeyondFloat", "dice/scene/DiceScene.json",
                 [](auto& j) {
                     // The braces make a list of three numbers, so the length is right; 1e126 does
                     // not fit a float, and the message is the one for a malformed list.
                     j["CameraAngles"] = {1e126, 0, 0};
                 },
                 "dice/scene/DiceScene.json: CameraAngles: must be a list of 3 numbers"},
        Breakage{"ColourBeyondFloat", "dice/scene/DiceScene.json",
                 [](auto& j) {
                     // Pairs that start with a string turn the braces into an object, so the
                     // colour keeps its named members. Just r is too large for a float, and the
                     // expected path names that channel.
                     j["BackgroundColor"] = {{"r", 1e80}, {"g", 0.5}, {"b", 0.5}, {"a", 1}};
                 },
                 "dice/scene/DiceScene.json: BackgroundColor.r: number 1e+80 out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
