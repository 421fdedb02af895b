#pragma once

#include <span>

#include "engine/core/math/Color.h"
#include "game/logic/GameType.h"

namespace Morvane::App {

/// Build indices of the scenes that are not a game type's (those are in the table of game types).
constexpr int BOOT_SCENE = 0;
constexpr int LOADER_SCENE = 1;

/// The app's part of a game type: how its scene is assembled and the colour of its boot button.
struct GameTypeScene {
    Logic::GameType Type;
    void (*Build)();
    engine::Color ButtonColor;
};

/// One row per row of the table of game types.
std::span<const GameTypeScene> GameTypeScenes();
/// Null when the type has no scene.
const GameTypeScene* FindGameTypeScene(Logic::GameType type);

/// Registers every scene of the game with the scene manager. `debugConsole` shows the debug console.
void RegisterScenes(bool debugConsole = false);

}  // namespace Morvane::App
