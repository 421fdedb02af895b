/*
 * Builds small configs in memory and checks what their lookups return, above all at the edges:
 * numbers out of range, missing entries, duplicates and empty lists. Each test fills the lists of
 * a config by hand, calls a lookup and compares the result with the very object put in, so shared
 * pointers are matched by identity and not by content. The tests share no config; only the random
 * picks depend on global state, the engine's generator, which is seeded first.
 */
#include <gmock/gmock.h>

#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "game/configs/GameConfig.h"
#include "game/configs/LaserWeaponConfig.h"
#include "game/configs/SawWeaponConfig.h"
#include "game/configs/dice/DiceEdgeConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/configs/dice/DiceUpgradePriceConfig.h"

using namespace Morvane;
using namespace Morvane::Configs;

namespace {

std::shared_ptr<DiceConfig> MakeDice(WeaponType type) {
    auto dice = std::make_shared<DiceConfig>();
    dice->WeaponType = type;
    return dice;
}

std::shared_ptr<GridConfig> MakeGrid(int x, int y) {
    auto grid = std::make_shared<GridConfig>();
    grid->GridSize = {x, y};
    return grid;
}

// The index is (number - 1) modulo the list size: with three levels, number 8 gives 7 % 3 = 1, the
// second level. The numbers 0 and -5 must be caught before that step, because the remainder of a
// negative number in C++ is zero or negative.
TEST(GameConfigLookupTest, LevelNumbersCountFromOneAndRepeatTheList) {
    GameConfig config;
    for (int i = 0; i < 3; ++i) config.Levels.push_back(std::make_shared<DiceLevelConfig>());
    struct Case {
        int number;
        int expectedIndex;
    };
    // Numbers below 1 are a caller error; they still give the first level rather than reading out of range.
    for (Case c :
         {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 0}, Case{7, 0}, Case{8, 1}, Case{0, 0}, Case{-5, 0}})
        EXPECT_EQ(config.GetLevelConfig(c.number), config.Levels[c.expectedIndex]) << "level " << c.number;

    // With no levels there is nothing to repeat, and a remainder by a size of zero would be
    // undefined, so the result is null.
    EXPECT_EQ(GameConfig{}.GetLevelConfig(1), nullptr);
}

TEST(GameConfigLookupTest, DiceUnlockIsStrictlyAfterTheCompletedLevel) {
    GameConfig config;
    // An entry whose dice reference failed to load stays in the list with no dice.
    config.Dices = {DiceUnlock{0, MakeDice(WeaponType::Machinegun)}, DiceUnlock{1, nullptr},
                    DiceUnlock{2, MakeDice(WeaponType::Saw)}};
    struct Case {
        WeaponType type;
        int level;
        bool unlocked;
    };
    // The saw's entry holds 2, so level 2 itself is still too early and level 3 is the first with
    // the saw. The machinegun's entry holds 0, which makes it available from the start. The search
    // has to step over the entry without a dice, and a type that is not listed stays locked
    // however high the level.
    for (Case c : {Case{WeaponType::Saw, 2, false}, Case{WeaponType::Saw, 3, true},
                   Case{WeaponType::Machinegun, 1, true}, Case{WeaponType::Machinegun, 0, true},
                   Case{WeaponType::Rocket, 99, false}})
        EXPECT_EQ(config.IsUnlockDice(c.type, c.level), c.unlocked)
            << static_cast<int>(c.type) << " in level " << c.level;

    // This lookup wants an exact match, unlike IsUnlockDice: the saw is returned for level 2
    // alone, and level 3 gives null although the saw is unlocked by then.
    EXPECT_EQ(config.GetUnlockDice(2), config.Dices[2].Dice);
    EXPECT_EQ(config.GetUnlockDice(3), nullptr);
    EXPECT_EQ(config.GetUnlockDice(0), nullptr);  // read as level 1, not as the LevelComplete 0 entry
    EXPECT_EQ(config.GetDice(WeaponType::Saw), config.Dices[2].Dice);
    EXPECT_EQ(config.GetDice(WeaponType::Laser), nullptr);
}

TEST(GameConfigLookupTest, HighestDiceValueCountsListedUpgradesCardsOnEveryThresholdAndDoubling) {
    GameConfig config;
    EXPECT_EQ(config.HighestDiceValue(), 0);
    auto prices = std::make_shared<DiceUpgradePriceConfig>();
    prices->Prices = {10, 20};
    auto dice = MakeDice(WeaponType::Saw);
    dice->Edges = {DiceEdgeConfig{3, prices}, DiceEdgeConfig{4, nullptr}};  // faces reach 5 and 4
    config.Dices = {DiceUnlock{0, dice}};
    // The first face reaches 3 plus one for each of its two listed prices, 5 in all; the second
    // has no price list and stays at 4. The better face is then doubled: 2 * 5 = 10.
    EXPECT_EQ(config.HighestDiceValue(), 10);

    auto card = [](CardType type, float value) {
        auto c = std::make_shared<CardConfig>();
        c->Type = type;
        c->Value = value;
        return c;
    };
    // Only change cards raise a face; a fractional Value counts as its whole part.
    config.DicesUpgrades = {card(CardType::ChangeTwoSides, 2.9f), card(CardType::Cooldown, 50),
                            card(CardType::ChangeOneSide, 1)};
    EXPECT_EQ(config.HighestDiceValue(), 10);  // no experience threshold, no card
    config.Xp = std::make_shared<XpConfig>();
    config.Xp->Levels = {5, 8, 13};
    // Three thresholds give three cards, each taken as the best change card, whose 2.9 counts as
    // 2. The face grows from 5 to 11 and doubles to 22. Counting the Cooldown card's 50 would give
    // 310 instead.
    EXPECT_EQ(config.HighestDiceValue(), 2 * (5 + 3 * 2));
}

TEST(GameConfigLookupTest, GridFallsBackToTheFirstGrid) {
    GameConfig config;
    EXPECT_EQ(config.GetGrid(3, 3), nullptr);
    config.Grids = {MakeGrid(3, 4), MakeGrid(3, 3), MakeGrid(3, 3)};
    EXPECT_EQ(config.GetGrid(3, 3), config.Grids[1]);
    // No grid is 4 by 3. The first one is 3 by 4, so this also shows that width and height are not
    // interchangeable: the grid comes back as the fallback, not as a match.
    EXPECT_EQ(config.GetGrid(4, 3), config.Grids[0]);
}

TEST(GameConfigLookupTest, WeaponAndCellParamsTakeTheFirstMatch) {
    GameConfig config;
    config.Weapons = {std::make_shared<SawWeaponConfig>(), std::make_shared<LaserWeaponConfig>(),
                      std::make_shared<LaserWeaponConfig>()};
    config.Weapons[0]->Type = WeaponType::Saw;
    config.Weapons[1]->Type = WeaponType::Laser;
    config.Weapons[2]->Type = WeaponType::Laser;
    EXPECT_EQ(config.GetWeapon(WeaponType::Laser), config.Weapons[1]);
    EXPECT_EQ(config.GetWeapon(WeaponType::Rocket), nullptr);

    GridConfig grid;
    grid.Params = {{WeaponType::Laser, nullptr}, {WeaponType::Saw, nullptr}, {WeaponType::Saw, nullptr}};
    // The result points into the grid's own list, so it is good only while the grid lives and the
    // list is not resized. The second saw entry is never reached.
    EXPECT_EQ(grid.GetParam(WeaponType::Saw), &grid.Params[1]);
    EXPECT_EQ(grid.GetParam(WeaponType::Rocket), nullptr);
}

// Every random pick draws over the whole list, the last entry included, and is null for an empty list.
TEST(GameConfigLookupTest, RandomPicksReachEveryEntry) {
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
    // then.
    engine::Random::InitState(42);
    GameConfig config;
    VoxelConfig voxel;
    EXPECT_EQ(config.GetRandomWeapon(), nullptr);
    EXPECT_EQ(voxel.VoxelMaterial(), nullptr);
    EXPECT_EQ(voxel.PartMaterial(), nullptr);

    for (int i = 0; i < 3; ++i) {
        config.Weapons.push_back(std::make_shared<SawWeaponConfig>());
        voxel.VoxelsMaterials.push_back(std::make_shared<MaterialConfig>());
        voxel.PartsMaterials.push_back(std::make_shared<MaterialConfig>());
    }
    std::set<const void*> weapons, voxelLooks, partLooks;
    // With three entries, 200 fair draws miss a given one with a chance of (2/3)^200, practically
    // zero. A pick that left out the last index would therefore show up as a set with two
    // addresses instead of three.
    for (int draw = 0; draw < 200; ++draw) {
        weapons.insert(config.GetRandomWeapon().get());
        voxelLooks.insert(voxel.VoxelMaterial().get());
        partLooks.insert(voxel.PartMaterial().get());
    }
    auto all = [](const auto& list) {
        std::set<const void*> out;
        for (const auto& item : list) out.insert(item.get());
        return out;
    };
    EXPECT_EQ(weapons, all(config.Weapons));
    EXPECT_EQ(voxelLooks, all(voxel.VoxelsMaterials));
    EXPECT_EQ(partLooks, all(voxel.PartsMaterials));
}

TEST(GameConfigLookupTest, UpgradePriceClampsIntoThePriceList) {
    DiceEdgeConfig edge;
    EXPECT_EQ(edge.GetUpgradePrice(0), 0) << "no price list";
    edge.Prices = std::make_shared<DiceUpgradePriceConfig>();
    EXPECT_EQ(edge.GetUpgradePrice(3), 0) << "empty price list";
    edge.Prices->Prices = {10, 20, 40};
    struct Case {
        int upgrades;
        int price;
    };
    // The count of upgrades already bought is the index of the next price. Counts past the end
    // keep the last price, 40, and a negative count gives the first, 10.
    for (Case c : {Case{0, 10}, Case{1, 20}, Case{2, 40}, Case{3, 40}, Case{50, 40}, Case{-1, 10}})
        EXPECT_EQ(edge.GetUpgradePrice(c.upgrades), c.price) << c.upgrades << " upgrades";
}

TEST(GameConfigLookupTest, ConstWallAndVoxelIndexLookUps) {
    DiceLevelConfig level;
    auto first = std::make_shared<ConstWallConfig>();
    auto second = std::make_shared<ConstWallConfig>();
    level.ConstWalls = {ConstWall{2, first}, ConstWall{2, second}};
    EXPECT_EQ(level.GetConstWall(2), first);
    EXPECT_EQ(level.GetConstWall(0), nullptr);

    first->GridSize = {4, 3};
    EXPECT_EQ(first->GetVoxelIndex(0, 2), 2);
    // The index is x * GridSize.y + y, here 2 * 3 + 1 = 7. Counting row by row would give 1 * 4 +
    // 2 = 6, and the unequal sides of the grid are what tell the two orders apart.
    EXPECT_EQ(first->GetVoxelIndex(2, 1), 7) << "all rows of a column come before the next column";
}

}  // namespace
