#pragma once

namespace Morvane::Configs {

/// The effect of a level-up card.
enum class CardType : int {
    Unknown = 0,
    ChangeOneSide = 1,
    ChangeTwoSides = 2,
    ChangeThreeSides = 3,
    Cooldown = 4,
    NewDice = 5,
};

}  // namespace Morvane::Configs
