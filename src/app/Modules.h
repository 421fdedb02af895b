#pragma once

namespace Morvane::App {

/// Installs every module's frame and reset handlers, layer by layer from the engine up: the one
/// ordered list of the program's start. Later calls do nothing.
void InstallModules();

}  // namespace Morvane::App
