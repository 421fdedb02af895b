/*
 * Loads a small game configuration from JSON texts held in memory and checks the resulting object
 * graph. The fixture owns the texts and MakeDatabase builds an asset database that reads from
 * them, so loading "game" pulls in levels, weapons, dices and grids through their path references.
 * One test follows the fields and shared references of valid content. The other replaces some
 * texts first and then checks the problem lines the database has collected, which name the file
 * and the field.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "game/configs/GameConfig.h"
#include "game/configs/RocketWeaponConfig.h"
#include "game/configs/SawWeaponConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"

using namespace Morvane;
using namespace Morvane::Configs;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A small game read through the asset database from memory.
class ConfigLoadingTest : public ::testing::Test {
  protected:
    // Keys carry the .json extension, while references inside the texts leave it out: "levels/A"
    // is found as "levels/A.json". The "$type" member decides which class is created. A test may
    // replace entries, but has to do so before the load that reads them.
    std::map<std::string, std::string> files{
        {"game.json", R"({"$type": "GameConfig",
            "Levels": ["levels/A", "levels/B"],
            "Weapons": ["weapons/Saw", "weapons/Rocket"],
            "Dices": [{"LevelComplete": 2, "Dice": "dices/Saw"}],
            "Grids": ["grids/Small"],
            "Player": "player", "Xp": "xp",
            "DicesUpgrades": ["cards/Cool"]})"},
        {"levels/A.json", R"({"$type": "DiceLevelConfig", "Size": 2, "GridSize": {"x": 4, "y": 3},
            "MaxVisibleCount": 2, "Voxels": ["voxels/Dirt"], "PlayerGrid": "grids/Small",
            "ConstWalls": [{"Index": 1, "ConstWalls": "walls/W"}]})"},
        {"levels/B.json", R"({"$type": "DiceLevelConfig", "GridSize": {"x": 1, "y": 1}, "MaxVisibleCount": 1,
            "Voxels": ["voxels/Dirt"]})"},
        {"walls/W.json", R"({"$type": "ConstWallConfig", "GridSize": {"x": 4, "y": 3},
            "Voxels": ["voxels/Dirt", "voxels/Dirt", "voxels/Dirt", "voxels/Dirt", "voxels/Dirt", "voxels/Dirt",
                       "voxels/Dirt", "voxels/Dirt", "voxels/Dirt", "voxels/Dirt", "voxels/Dirt", "voxels/Dirt"]})"},
        {"voxels/Dirt.json", R"({"$type": "VoxelConfig", "Health": 3, "VoxelsMaterials": ["mat/Brown"],
            "RewardResources": [{"Id": "coinInLevel", "Value": 2}, {"Id": "xp", "Value": 1}]})"},
        {"mat/Brown.json", R"({"$type": "MaterialConfig", "Color": "#FF8000", "Texture": "noise",
            "Floats": {"NoiseScale": 4}})"},
        {"weapons/Saw.json", R"({"$type": "SawWeaponConfig", "Type": "Saw", "BaseDamage": 2,
            "Params": [{"DiceNumber": 1, "AddedDamage": 0.5, "CountBullets": 2, "VoxelsBreak": 3}]})"},
        {"weapons/Rocket.json", R"({"$type": "RocketWeaponConfig", "Type": 4,
            "Params": [{"DiceNumber": 1, "Radius": 2.5}]})"},
        {"dices/Saw.json", R"({"$type": "DiceConfig", "WeaponType": "Saw", "Material": "mat/Brown",
            "Edges": [{"Number": 1, "Prices": "prices/P"}, {"Number": 2, "Prices": "prices/P"}, {"Number": 3},
                      {"Number": 4}, {"Number": 5}, {"Number": 6}]})"},
        {"prices/P.json", R"({"$type": "DiceUpgradePriceConfig", "Prices": [5, 9]})"},
        {"grids/Small.json", R"({"$type": "GridConfig", "GridSize": {"x": 2, "y": 1},
            "Cells": [{"WeaponType": "Saw"}, {"WeaponType": "Rocket", "IsLocked": true, "Price": 50}],
            "Params": [{"WeaponType": "Saw", "Material": "mat/Brown"}, {"WeaponType": "Rocket"}]})"},
        {"player.json", R"({"$type": "PlayerConfig", "MoveSpeed": 2.5})"},
        {"xp.json", R"({"$type": "XpConfig", "Levels": [10, 20]})"},
        {"cards/Cool.json",
         R"({"$type": "CardConfig", "Type": "Cooldown", "Value": 25, "MinDelay": 0.5, "Weight": 2})"},
    };

    // The reader captures the fixture and looks in the map when it is called, so the database must
    // not outlive the test. An empty optional tells it that a file does not exist.
    engine::AssetDatabase MakeDatabase() {
        return engine::AssetDatabase([this](const std::string& file) -> std::optional<std::string> {
            auto it = files.find(file);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
    }
};

TEST_F(ConfigLoadingTest, ReadsConcreteTypesFieldsAndSharesReferencedAssets) {
    auto database = MakeDatabase();
    auto game = database.Load<GameConfig>("game");
    ASSERT_NE(game, nullptr);
    EXPECT_THAT(database.Problems(), ElementsAre());

    ASSERT_EQ(game->Levels.size(), 2u);
    // Levels are held through a base type, so the cast proves that "$type" produced the concrete
    // class.
    auto* a = dynamic_cast<DiceLevelConfig*>(game->Levels[0].get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Size, 2);
    EXPECT_EQ(a->GridSize, engine::Vector2Int(4, 3));
    EXPECT_EQ(game->Levels[1]->Size, 5) << "default kept for a missing key";
    EXPECT_FLOAT_EQ(game->Levels[1]->VoxelScale, 1);

    // One instance per path: the two levels, the layout and the grid point at the same records.
    EXPECT_EQ(a->Voxels[0], game->Levels[1]->Voxels[0]);
    // The argument matches the "Index" member: the wall with index 1 has the layout, although it
    // is the first entry in the list.
    EXPECT_EQ(a->GetConstWall(1)->Voxels[0], a->Voxels[0]);
    EXPECT_EQ(a->PlayerGrid, game->Grids[0]);
    // Compares pointers: the brown material is reached once through the voxel and once through the
    // dice.
    EXPECT_EQ(a->Voxels[0]->VoxelsMaterials[0], game->Dices[0].Dice->Material);
    EXPECT_EQ(game->Dices[0].Dice->Edges[0].Prices, game->Dices[0].Dice->Edges[1].Prices);
    EXPECT_EQ(a->Voxels[0]->GetReward("coinInLevel"), 2);

    auto* saw = dynamic_cast<SawWeaponConfig*>(game->GetWeapon(WeaponType::Saw).get());
    ASSERT_NE(saw, nullptr);
    // The argument is the dice number of a row, not its position, so 1 finds the row with
    // DiceNumber 1 at Params[0].
    EXPECT_EQ(saw->GetParams<SawParams>(1)->VoxelsBreak, 3);
    EXPECT_FLOAT_EQ(saw->Params[0].AddedDamage, 0.5f);
    auto rocket = game->GetWeapon(WeaponType::Rocket);
    ASSERT_NE(dynamic_cast<RocketWeaponConfig*>(rocket.get()), nullptr) << "enum read from its integer value";
    EXPECT_FLOAT_EQ(rocket->GetParams<RocketParams>(1)->Radius, 2.5f);

    const auto& material = *game->Dices[0].Dice->Material;
    // In "#FF8000" the green byte is 0x80 = 128, divided by 255 on reading.
    EXPECT_FLOAT_EQ(material.Color.g, 128.0f / 255.0f);
    EXPECT_EQ(material.Texture, "noise");
    EXPECT_FLOAT_EQ(material.GetFloat("NoiseScale"), 4);

    const auto& grid = *game->Grids[0];
    EXPECT_TRUE(grid.Cells[1].IsLocked);
    EXPECT_EQ(grid.Cells[1].Price, 50);
    // GetParam hands out a pointer into the grid's own list, so the address itself can be
    // compared. A weapon type without a row gives null, which callers have to expect.
    EXPECT_EQ(grid.GetParam(WeaponType::Rocket), &grid.Params[1]);
    EXPECT_EQ(grid.GetParam(WeaponType::Laser), nullptr);
    EXPECT_EQ(game->DicesUpgrades[0]->Type, CardType::Cooldown);
    EXPECT_FLOAT_EQ(game->DicesUpgrades[0]->MinDelay, 0.5f);
    EXPECT_FLOAT_EQ(game->Player->MoveSpeed, 2.5f);
    EXPECT_THAT(game->Xp->Levels, ElementsAre(10, 20));
}

TEST_F(ConfigLoadingTest, BadFieldsAreReportedWithFileAndField) {
    // Two fields and one list row are wrong in the same file, to show that reading goes on after
    // the first error and reports each of the three. VoxelsBreak is 0, just below its lower limit.
    files["weapons/Saw.json"] = R"({"$type": "SawWeaponConfig", "Type": "Sword", "BaseDamage": "lots",
        "Params": [{"DiceNumber": 1, "VoxelsBreak": 0}]})";
    files["levels/B.json"] = R"({"$type": "TetrisThing", "Voxels": []})";
    // Just the y member is wrong, so the reported path has to reach into the vector: GridSize.y.
    files["grids/Small.json"] = R"({"$type": "GridConfig", "GridSize": {"x": 2, "y": "one"}, "Cells": []})";
    auto database = MakeDatabase();
    auto game = database.Load<GameConfig>("game");
    // Bad fields do not stop the load: the game is still returned, so a caller has to look at
    // Problems() to learn that something went wrong.
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Levels.size(), 1u) << "a level of an unknown type is left out";

    const auto& problems = database.Problems();
    // Searches for part of a line, so a test does not depend on the order or number of problems.
    auto has = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("weapons/Saw.json: Type: unknown value 'Sword'"));
    EXPECT_TRUE(has("weapons/Saw.json: BaseDamage: expected number, got string"));
    EXPECT_TRUE(has("weapons/Saw.json: Params[0].VoxelsBreak: must be 1 to 1000"));
    EXPECT_TRUE(has("levels/B.json: $type: unknown type 'TetrisThing'"));
    EXPECT_TRUE(has("grids/Small.json: GridSize.y: expected integer, got string"));
    // One bad level gives two lines: its own file names the unknown type, and the file referring
    // to it names the list entry that could not be filled.
    EXPECT_TRUE(has("game.json: Levels[1]: cannot load asset 'levels/B'"));
}

}  // namespace
