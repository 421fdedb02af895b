/*
 * Pins down how a dice value selects a row of weapon parameters. The Laser goes by position and
 * the Machinegun by DiceNumber, and both give null while the list is empty. The typed lookup adds
 * a cast to the requested parameter type.
 */
#include <gmock/gmock.h>

#include <typeinfo>

#include "game/configs/LaserWeaponConfig.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/SawParams.h"

using namespace Morvane::Configs;

namespace {

TEST(WeaponParamsLookupTest, PositionalRowsClampToTheList) {
    LaserWeaponConfig laser;
    EXPECT_EQ(laser.GetParams(1), nullptr);
    laser.Params.resize(3);
    // DiceNumber is not consulted by the positional rule.
    laser.Params[0].DiceNumber = 3;
    laser.Params[2].DiceNumber = 1;
    struct Case {
        int diceValue;
        int row;
    };
    // The row is the value minus one, held within the list: 6 gives 5 and is cut to 2, while 0 and
    // -4 are raised to 0.
    for (Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{6, 2}, Case{0, 0}, Case{-4, 0}})
        EXPECT_EQ(laser.GetParams(c.diceValue), &laser.Params[c.row]) << "dice value " << c.diceValue;
}

TEST(WeaponParamsLookupTest, MachinegunRowsMatchByNumberElseTheLastRow) {
    MachinegunWeaponConfig gun;
    EXPECT_EQ(gun.GetParams(4), nullptr);
    gun.Params.resize(2);
    gun.Params[0].DiceNumber = 4;
    gun.Params[1].DiceNumber = 2;
    struct Case {
        int diceValue;
        int row;
    };
    // Values 3 and 1 match no DiceNumber and fall back to the last row, here row 1.
    for (Case c : {Case{4, 0}, Case{2, 1}, Case{3, 1}, Case{1, 1}})
        EXPECT_EQ(gun.GetParams(c.diceValue), &gun.Params[c.row]) << "dice value " << c.diceValue;
}

TEST(WeaponParamsLookupTest, TypedParamsFailOnAnotherParamsType) {
    LaserWeaponConfig laser;
    const WeaponConfig& weapon = laser;
    EXPECT_EQ(weapon.GetParams<LaserParams>(1), nullptr) << "no row is not a failure";

    laser.Params.resize(1);
    laser.Params[0].VoxelsBreak = 3;
    ASSERT_NE(weapon.GetParams<LaserParams>(1), nullptr);
    EXPECT_EQ(weapon.GetParams<LaserParams>(1)->VoxelsBreak, 3);
    EXPECT_EQ(laser.GetParams<WeaponParams>(1), &laser.Params[0]);
    // The row exists but is of another type, so this throws, whereas an empty list gave null
    // above.
    EXPECT_THROW(weapon.GetParams<SawParams>(1), std::bad_cast);
}

}  // namespace
