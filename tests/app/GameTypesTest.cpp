/*
 * Walks the table of game types and checks each row against the parts of the program that must
 * know it: content files, rules, scene builder, autoplay, build list and command line. The sets
 * gathered on the way prove that rows share no name, argument, path, scene or type. After the
 * loop, the registry sizes are compared with the table, which together with the lookups shows that
 * they hold nothing extra.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/Autoplay.h"
#include "app/BuildList.h"
#include "app/CommandLine.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/scene/SceneManager.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/ContentCheck.h"
#include "game/configs/GameConfig.h"
#include "game/configs/GameTypes.h"
#include "game/logic/GameTypeFactory.h"

namespace {

using Morvane::Configs::GameTypeInfo;
using Morvane::Configs::GameTypes;
namespace App = Morvane::App;

// Every row of the table of game types is whole: its content is shipped and sound, and every layer's
// registry has its part.
TEST(GameTypesTest, EveryRowHasItsContentItsRulesItsSceneAndItsAutoplay) {
    Morvane::Configs::RegisterConfigTypes();
    engine::AssetDatabase database;
    App::RegisterScenes();
    std::set<std::string> names, arguments, paths;
    std::set<int> scenes, types;
    for (const GameTypeInfo& info : GameTypes::All()) {
        // Adds the row's name to each failure inside the loop, as the checks themselves are the
        // same for every row.
        SCOPED_TRACE(info.Name);
        const std::string file = std::string(info.ConfigPath) + ".json";
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::AssetDatabase::DefaultRoot() / file));
        auto config = database.Load<Morvane::Configs::GameConfig>(info.ConfigPath);
        ASSERT_NE(config, nullptr);
        EXPECT_TRUE(database.Problems().empty()) << testing::PrintToString(database.Problems());
        // These two stop the test before front() is used on an empty list or a null level is
        // dereferenced.
        ASSERT_FALSE(config->Levels.empty());
        ASSERT_NE(config->Levels.front(), nullptr);
        EXPECT_TRUE(info.PlaysLevel(*config->Levels.front()));
        EXPECT_TRUE(Morvane::Configs::ContentCheck::CheckGameConfig(*config, info.Type, file).empty());
        // The record check is optional, and a row without one is still whole.
        if (info.CheckRecords) {
            EXPECT_TRUE(info.CheckRecords(database, *config, file).empty());
        }

        EXPECT_NE(Morvane::Logic::GameTypeFactory::Get(info.Type), nullptr) << "no rules";
        EXPECT_NE(App::FindGameTypeScene(info.Type), nullptr) << "no scene builder";
        EXPECT_TRUE(App::Autoplay::Plays(info.Type)) << "the autoplay cannot play it";
        EXPECT_EQ(engine::SceneManager::GetBuildIndexByName(info.Name), info.SceneIndex);
        auto parsed = App::ParseCommandLine({"--game", info.Argument});
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->game, info.Type);
        // The number a save would hold for this type must lead back to the row's own scene.
        EXPECT_EQ(GameTypes::SceneOfStored(static_cast<int>(info.Type)), info.SceneIndex);

        // insert reports false in second when the value is already there, so a row that repeats an
        // earlier one fails here.
        EXPECT_TRUE(names.insert(info.Name).second);
        EXPECT_TRUE(arguments.insert(info.Argument).second);
        EXPECT_TRUE(paths.insert(info.ConfigPath).second);
        EXPECT_TRUE(scenes.insert(info.SceneIndex).second);
        EXPECT_TRUE(types.insert(static_cast<int>(info.Type)).second);
    }
    // The boot and loader scenes have indices of their own, which a game type must not take, and
    // Unknown must stay out of the table.
    EXPECT_FALSE(scenes.count(App::BOOT_SCENE) || scenes.count(App::LOADER_SCENE));
    EXPECT_FALSE(types.count(static_cast<int>(Morvane::Logic::GameType::Unknown)));
    // No registry holds a type the table does not.
    EXPECT_EQ(App::GameTypeScenes().size(), GameTypes::All().size());
    // One scene per game type, plus the boot and loader scenes.
    EXPECT_EQ(engine::SceneManager::SceneCountInBuildSettings(),
              static_cast<int>(GameTypes::All().size()) + 2);
    // A stored number that is no type (a save from nowhere, or none) opens the first game scene.
    EXPECT_EQ(GameTypes::SceneOfStored(0), GameTypes::InMenuOrder().front()->SceneIndex);
    // 0 and 99 stand for numbers below and beyond the real types; both fall back to the first
    // entry in menu order, which need not be the first row of the table.
    EXPECT_EQ(GameTypes::SceneOfStored(99), GameTypes::InMenuOrder().front()->SceneIndex);
    // The build list is static, so it is emptied here for whichever test runs next.
    engine::SceneManager::ClearBuildList();
}

}  // namespace
