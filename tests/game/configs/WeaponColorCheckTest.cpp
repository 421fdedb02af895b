/*
 * Checks how the content check judges a weapon's colour, by loading the shipped Dice game with
 * only the Laser's JSON changed in memory. The database is given a reading function in place of a
 * folder; that function passes other files through untouched and applies the case's edit to the
 * Laser. The loaded game then goes to CheckGameConfig, whose lines are compared with the case.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/json/Json.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/ContentCheck.h"

namespace {

using namespace Morvane;
using testing::ElementsAre;
using testing::IsEmpty;

const std::filesystem::path SHIPPED = std::filesystem::path(MORVANE_SOURCE_DIR) / "assets";

// Returns nullopt when the file cannot be opened, which keeps a missing file distinct from an
// empty one.
std::optional<std::string> ReadShipped(const std::string& file) {
    std::ifstream in(SHIPPED / file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped content with the Laser's colour (weapons[2] of the Dice game) edited; each case names
// the line the content check must print, or none.
TEST(WeaponColorCheckTest, EveryWeaponNamesItsColourWithChannelsFromZeroToOne) {
    Configs::RegisterConfigTypes();
    const struct {
        const char* name;
        std::function<void(engine::ordered_json&)> edit;
        // Compared as a prefix, so the null case can stop at "missing" while the one before it
        // spells out more of the line.
        const char* line;  // empty: no problem
    } cases[] = {
        {"as shipped", [](auto&) {}, ""},
        {"a colour object in range",
         [](auto& j) {
             j["Color"] = {{"r", 0}, {"g", 0.5}, {"b", 1}};
         },
         ""},
        {"missing", [](auto& j) { j.erase("Color"); },
         "dice/GameConfig.json: Weapons[2].Color: missing; Laser needs its colour for the grid, the dice and "
         "the screens"},
        {"null", [](auto& j) { j["Color"] = nullptr; }, "dice/GameConfig.json: Weapons[2].Color: missing"},
        {"red above one",
         [](auto& j) {
             j["Color"] = {{"r", 1.5}, {"g", 0}, {"b", 0}};
         },
         "dice/GameConfig.json: Weapons[2].Color: r 1.5 is outside 0 to 1"},
        {"alpha below zero",
         [](auto& j) {
             j["Color"] = {{"r", 1}, {"g", 1}, {"b", 1}, {"a", -0.25}};
         },
         "dice/GameConfig.json: Weapons[2].Color: a -0.25 is outside 0 to 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database for each case makes the Laser load again with that case's edit.
        engine::AssetDatabase database([&](const std::string& file) -> std::optional<std::string> {
            auto text = ReadShipped(file);
            if (!text || file != "weapons/Laser.json") return text;
            auto json = engine::Json::Parse(*text).value();
            c.edit(json);
            return engine::Json::Pretty(json);
        });
        auto game = database.Load<Configs::GameConfig>("dice/GameConfig");
        ASSERT_NE(game, nullptr);
        // A bad colour must still load: it is the content check that reports it, not the loader.
        EXPECT_THAT(database.Problems(), IsEmpty());
        auto lines =
            Configs::ContentCheck::CheckGameConfig(*game, Configs::GameType::Dice, "dice/GameConfig.json");
        if (*c.line == 0) {
            EXPECT_THAT(lines, IsEmpty());
        } else {
            // ElementsAre with one matcher also demands that there is exactly one line.
            EXPECT_THAT(lines, ElementsAre(testing::StartsWith(c.line)));
        }
    }
}

}  // namespace
