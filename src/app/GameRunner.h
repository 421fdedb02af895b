#pragma once

#include "app/CommandLine.h"

namespace Morvane::App {

/// Boots the game and plays frames without a window; prints the boot progress and the scene it
/// ends in. Returns the process exit status.
int RunHeadless(const Options& options);

/// Opens the game window and plays until it is closed (or for `--frames`, writing `--screenshot`).
/// Returns the process exit status; 1 when no window with a GL context can be made.
int RunWindowed(const Options& options);

/// Picks the offscreen video driver when there is no display to show a window on; an explicit
/// SDL_VIDEODRIVER is left alone. True when it chose offscreen drawing.
bool UseOffscreenWithoutDisplay();

}  // namespace Morvane::App
