#pragma once

namespace Morvane {
class Bootstrap;
}

namespace Morvane::App {

/// The boot scene: the services under the bootstrap, the progress bar and the game-type buttons.
/// `debugConsole` is the app configuration's debug switch (the console overlay).
Bootstrap* BuildBootScene(bool debugConsole = false);

}  // namespace Morvane::App
