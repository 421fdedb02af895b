/*
 * Damages a private copy of the shipped assets in one place and checks that the content check
 * reports that place. The fixture copies the asset tree into a temporary directory before each
 * test and deletes it afterwards; the parameter then edits, overwrites or removes a file there,
 * and the check runs over the whole copy. The expected texts quote real content, such as sprite
 * positions and the picture's size, so a change to the shipped sprite sheet can require new texts
 * here.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/json/Json.h"
#include "engine/core/storage/AtomicFile.h"
#include "game/configs/ContentCheck.h"

using namespace Morvane::Configs;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::filesystem::path SHIPPED = std::filesystem::path(MORVANE_SOURCE_DIR) / "assets";

// The file is read, changed in memory and written back to the same path, so callers pass paths
// below the fixture's copy, never below SHIPPED. The assertion needs a function returning void and
// leaves only this function, not the test that called it.
void EditJson(const std::filesystem::path& file, const std::function<void(engine::ordered_json&)>& edit) {
    auto json = engine::Json::Parse(engine::AtomicFile::Read(file).value()).value();
    edit(json);
    ASSERT_TRUE(engine::AtomicFile::Write(file, engine::Json::Pretty(json)));
}

// Each case damages a copy of the shipped content and names a line the check must print.
struct Damage {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique among the cases.
    const char* name;
    std::function<void(const std::filesystem::path& root)> damage;
    const char* expectedLine;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Damage. Without it a failing case would be printed as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Sets `field` of `file` to a name the sheet lacks.
Damage UnknownName(const char* name, const char* file, std::function<void(engine::ordered_json&)> edit,
                   const char* line) {
    // The edit and the file pointer are captured by value because the lambda runs long after this
    // call has returned. The pointer itself stays valid because the callers pass string literals.
    return {name, [file, edit](const auto& root) { EditJson(root / file, edit); }, line};
}

class SpriteCheckTest : public ::testing::TestWithParam<Damage> {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterized test's name contains a slash, as in "NamesTheFileAndField/WeaponIcon".
        // Left in, it would mean a directory inside one that does not exist, and the copy would
        // fail.
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id and the test name together keep tests that run in parallel out of each
        // other's directories.
        root =
            std::filesystem::temp_directory_path() / ("morvane_sprites_" + std::to_string(::getpid()) + name);
        // A crashed run can leave a directory behind and process ids get reused; copying over
        // existing files would be an error.
        std::filesystem::remove_all(root);
        std::filesystem::copy(SHIPPED, root, std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_P(SpriteCheckTest, NamesTheFileAndField) {
    GetParam().damage(root);
    EXPECT_THAT(ContentCheck::CheckAssets(root), Contains(HasSubstr(GetParam().expectedLine)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteCheckTest,
    ::testing::Values(
        UnknownName(
            "WeaponIcon", "weapons/Laser.json", [](auto& j) { j["Icon"] = "icon_lazer"; },
            "weapons/Laser.json: Icon: no picture named 'icon_lazer' in sprites/Sprites.json"),
        UnknownName(
            "DiceWeaponIcon", "dices/Saw.json", [](auto& j) { j["WeaponIcon"] = "icon_blade"; },
            "dices/Saw.json: WeaponIcon: no picture named 'icon_blade'"),
        UnknownName(
            "TetrisDiceIcon", "tetris/dices/Rocket.json", [](auto& j) { j["Icon"] = "dice_missile"; },
            "tetris/dices/Rocket.json: Icon: no picture named 'dice_missile'"),
        UnknownName(
            "CardIcon", "cards/Cooldown.json", [](auto& j) { j["Icon"] = "card_clock"; },
            "cards/Cooldown.json: Icon: no picture named 'card_clock'"),
        UnknownName(
            "ResourceSprite", "resources/ResourcesConfig.json",
            [](auto& j) { j["ResourcesDouble"][1]["Sprite"] = "icon_gold"; },
            "resources/ResourcesConfig.json: ResourcesDouble[1].Sprite: no picture named 'icon_gold'"),
        // Scene tuning names sprites in fields of its own: any key ending in Icon, Sprite or their plurals.
        UnknownName(
            "SceneTuningField", "dice/scene/DiceScene.json",
            [](auto& j) {
                // A braced list made of a name and value pair becomes a JSON object, so this
                // replaces Pause with an object of one key.
                j["Hud"]["Pause"] = {{"ButtonSprite", "icon_stop"}};
            },
            "dice/scene/DiceScene.json: Hud.Pause.ButtonSprite: no picture named 'icon_stop'"),
        UnknownName(
            "SceneTuningList", "tetris/scene/TetrisScene.json",
            [](auto& j) {
                // Two plain strings in braces become an array, not an object, hence the index [1]
                // in the expected line.
                j["TutorialIcons"] = {"icon_tutorial_buy", "icon_tutorial_hang"};
            },
            "tetris/scene/TetrisScene.json: TutorialIcons[1]: no picture named 'icon_tutorial_hang'"),
        Damage{"DuplicateName",
               [](const auto& root) {
                   // The later entry is the one reported, with the index of the first. Fields that
                   // used the overwritten name may add lines of their own, which the test
                   // tolerates.
                   EditJson(root / "sprites/Sprites.json",
                            [](auto& j) { j["Sprites"][2]["Name"] = j["Sprites"][1]["Name"]; });
               },
               "sprites/Sprites.json: Sprites[2].Name: 'icon_coin' is listed twice (first at Sprites[1])"},
        Damage{"RectOutsideTheAtlas",
               [](const auto& root) {
                   EditJson(root / "sprites/Sprites.json", [](auto& j) {
                       // The right edge would lie at 480 + 64 = 544, beyond the width of 512.
                       j["Sprites"][1]["Rect"] = {480, 0, 64, 64};
                   });
               },
               "sprites/Sprites.json: Sprites[1].Rect: 64 x 64 at (480, 0) is not inside the 512 x"},
        Damage{"SizeOfAnotherPicture",
               [](const auto& root) {
                   // Only the manifest changes; the picture keeps its 298 rows, so the two heights
                   // disagree.
                   EditJson(root / "sprites/Sprites.json", [](auto& j) { j["Size"][1] = 999; });
               },
               "sprites/Sprites.png: 512 x 298 pixels, but its manifest is made for 512 x 999"},
        Damage{"PictureNotAPng",
               [](const auto& root) {
                   // Three bytes are too few even for the eight-byte signature that starts a PNG.
                   ASSERT_TRUE(engine::AtomicFile::Write(root / "sprites/Sprites.png", "BM6"));
               },
               "sprites/Sprites.png: not a PNG picture"},
        Damage{"PictureMissing",
               [](const auto& root) { std::filesystem::remove(root / "sprites/Sprites.png"); },
               "sprites/Sprites.png: cannot read: No such file or directory"},
        Damage{"ManifestMissing",
               [](const auto& root) { std::filesystem::remove(root / "sprites/Sprites.json"); },
               "sprites/Sprites.json: without it no picture is drawn, and"}),
    [](const auto& info) { return std::string(info.param.name); });

using SpriteCheckCopyTest = SpriteCheckTest;

// The alias gives this test a suite name apart from the parameterized one while reusing the copied
// directory. It has no parameter, so GetParam must not be called here.
TEST_F(SpriteCheckCopyTest, AnEmptyNameMeansNoPictureAndIsNoProblem) {
    EditJson(root / "cards/NewDice.json", [](auto& j) { j["Icon"] = ""; });
    EXPECT_THAT(ContentCheck::CheckAssets(root), Not(Contains(HasSubstr("cards/NewDice.json"))));
}

}  // namespace
