/*
 * Checks a block price that starts at the level's first price and rises by a fixed step with each
 * counted purchase. Purchases count between Init and Dispose; Dispose clears the count but keeps
 * the price model, so the first price can still be read afterwards.
 */
#include "game/logic/tetris/BlockPrice.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "game/configs/tetris/TetrisLevelModel.h"

namespace {

using Morvane::Configs::TetrisLevelModel;
using Morvane::Tetris::Logic::BlockPrice;

std::shared_ptr<TetrisLevelModel> Prices(int first, int step) {
    auto level = std::make_shared<TetrisLevelModel>();
    level->FirstBlockPrice = first;
    level->PriceStep = step;
    return level;
}

TEST(BlockPriceTest, GrowsByTheStepWithEachPurchaseAndStartsOverAfterDispose) {
    struct Case {
        int first, step, purchases, price;
    };
    // The price is first + step x purchases: 100 + 50 x 3 gives 250, and a step of 0 holds the
    // price at 7.
    for (Case c : {Case{10, 5, 0, 10}, Case{10, 5, 1, 15}, Case{10, 5, 2, 20}, Case{100, 50, 3, 250},
                   Case{7, 0, 4, 7}}) {
        BlockPrice price;
        price.Init(Prices(c.first, c.step));
        for (int i = 0; i < c.purchases; ++i) price.OnSpawn();
        EXPECT_EQ(price.Price(), c.price) << c.first << " + " << c.step << " x " << c.purchases;
        price.Dispose();
        EXPECT_EQ(price.Price(), c.first) << "the level's prices stay bound after Dispose";
    }
}

TEST(BlockPriceTest, CountsOnlyBetweenInitAndDispose) {
    BlockPrice price;
    // Before the first Init there is no price model, and the price reads as 0.
    EXPECT_EQ(price.Price(), 0);
    price.OnSpawn();
    price.Init(Prices(100, 50));
    EXPECT_EQ(price.Price(), 100) << "a purchase before Init is not counted";
    price.OnSpawn();
    price.Dispose();
    price.OnSpawn();
    EXPECT_EQ(price.Price(), 100) << "a purchase after Dispose is not counted";
    price.Init(Prices(100, 50));
    price.OnSpawn();
    EXPECT_EQ(price.Price(), 150);
}

TEST(BlockPriceTest, AHugeStepSaturatesInsteadOfWrappingRound) {
    BlockPrice price;
    // A single step already passes the int limit, so the sum has to be capped after the first
    // purchase and stay capped after the second.
    price.Init(Prices(std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()));
    price.OnSpawn();
    price.OnSpawn();
    EXPECT_EQ(price.Price(), std::numeric_limits<int>::max());
}

}  // namespace
