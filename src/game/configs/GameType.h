/*
 * Numbers the game types; a distinct type from Configs::GameType with equal values.
 */
#pragma once

namespace Morvane::Logic {

enum class GameType : int { Unknown = 0, Tetris = 1, Dice = 2 };

}  // namespace Morvane::Logic
