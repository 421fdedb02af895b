/*
 * Loads a scene tuning from JSON text held in memory and checks either the values read or the
 * problem reported. Each case splices its fields into a minimal tuning, which a fresh asset
 * database reads through a callback instead of from disk. A clean case must leave the problem list
 * empty; the others must yield a line with the file and the field at fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/configs/ConfigTypes.h"
#include "game/configs/TetrisSceneConfig.h"

using Morvane::Configs::TetrisSceneConfig;

namespace {

// The screens' part of a scene's tuning, read from memory: the sprite names and the tutorial's pages.
struct Case {
    const char* name;
    const char* fields;   // added to a tuning that is sound otherwise
    const char* problem;  // "" when it loads cleanly
};

TEST(SceneTuningTest, SpriteNamesAndTutorialPagesAreReadOrReportedWithTheirField) {
    // The "$type" name in the JSON is resolved through the registered types, so this comes before
    // the first load.
    Morvane::Configs::RegisterConfigTypes();
    const Case cases[] = {
        {"names and pages",
         R"("CoinSprite": "icon_coin", "TutorialPages": [{"Text": "Buy", "Sprite": "icon_b"}])", ""},
        {"a name that is no sprite name", R"("PanelSprite": "../panel round")",
         "PanelSprite: must be a sprite name"},
        {"pages that are no list", R"("TutorialPages": "Buy")", "TutorialPages: must be a list of pages"},
        {"a page without text", R"("TutorialPages": [{"Sprite": "icon_b"}])",
         "TutorialPages[0].Text: must be 1 to 200"},
        {"a page whose mark is no string", R"("TutorialPages": [{"Text": "Buy", "Sprite": 3}])",
         "TutorialPages[0].Sprite: must be a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields follow a comma, so a case must supply at least one field for the text to be
        // valid JSON.
        std::map<std::string, std::string> files{
            {"scene.json", std::string(R"({"$type": "TetrisSceneConfig", )") + c.fields + "}"}};
        // The callback holds the map by reference, so the map is declared first and outlives the
        // database. A load of "scene" asks it for "scene.json".
        engine::AssetDatabase database([&](const std::string& file) -> std::optional<std::string> {
            auto it = files.find(file);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        auto tuning = database.Load<TetrisSceneConfig>("scene");
        const auto& problems = database.Problems();
        if (*c.problem == 0) {
            ASSERT_TRUE(tuning);
            EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
            EXPECT_EQ(tuning->CoinSprite, "icon_coin");
            ASSERT_EQ(tuning->TutorialPages.size(), 1u);
            EXPECT_EQ(tuning->TutorialPages[0].Sprite, "icon_b");
            continue;
        }
        // One matching line is enough, whatever else is reported. Because the file name is part of
        // the search, a message without it does not pass.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
            return line.find(std::string("scene.json: ") + c.problem) != std::string::npos;
        })) << testing::PrintToString(problems);
    }
}

}  // namespace
