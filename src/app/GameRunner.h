#pragma once

#include "app/CommandLine.h"

namespace Morvane::App {

/// Boots the game and plays frames without a window; prints the boot progress and the scene it
/// ends in. Returns the process exit status.
int RunHeadless(const Options& options);

}  // namespace Morvane::App
