#pragma once

namespace Morvane::App {

/// Build indices of the scenes.
constexpr int BOOT_SCENE = 0;
constexpr int LOADER_SCENE = 1;
constexpr int TETRIS_SCENE = 2;
constexpr int DICE_SCENE = 3;

/// Registers every scene of the game with the scene manager. `debugConsole` shows the debug console.
void RegisterScenes(bool debugConsole = false);

}  // namespace Morvane::App
