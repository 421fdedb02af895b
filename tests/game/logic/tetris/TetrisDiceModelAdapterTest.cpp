/*
 * Converts one filled Tetris dice model and checks that the resulting dice configuration carries
 * its look and one edge per starting side, in the sides' order.
 */
#include "game/logic/tetris/TetrisDiceModelAdapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/configs/dice/DiceConfig.h"
#include "game/configs/tetris/TetrisDiceModel.h"

namespace {

TEST(TetrisDiceModelAdapterTest, CopiesTheLookAndNumbersOneFacePerStartingSideInOrder) {
    Morvane::Tetris::Models::TetrisDiceModel model;
    model.WeaponType = Morvane::WeaponType::Rocket;
    model.Material = std::make_shared<Morvane::Configs::MaterialConfig>();
    model.Icon = "dice_rocket";
    model.Title = "Blaster";
    model.StartDiceStats = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
    // Side 3 holds 9 instead of 4, so the expected faces 1, 2, 3, 9, 5, 6 can only come from the
    // side values, not from ids or positions.
    model.StartDiceStats[3].Value = 9;

    auto config = Morvane::Logic::TetrisDiceModelAdapter::ConvertToDiceConfig(model);

    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->WeaponType, Morvane::WeaponType::Rocket);
    EXPECT_EQ(config->Material, model.Material);
    EXPECT_EQ(config->Icon, "dice_rocket");
    EXPECT_EQ(config->Title, "Blaster");
    EXPECT_EQ(config->WeaponIcon, "");
    // The count must hold before the loop, which indexes six edges.
    ASSERT_EQ(config->Edges.size(), 6u);
    const int numbers[] = {1, 2, 3, 9, 5, 6};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(config->Edges[i].Number, numbers[i]) << "face " << i;
        EXPECT_EQ(config->Edges[i].Prices, nullptr);
    }
    EXPECT_NE(Morvane::Logic::TetrisDiceModelAdapter::ConvertToDiceConfig(model), config)
        << "each conversion is a new configuration";
}

}  // namespace
