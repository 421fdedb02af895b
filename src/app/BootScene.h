#pragma once

namespace Morvane {
class Bootstrap;
}

namespace Morvane::App {

/// The boot scene: the services under the bootstrap, the progress bar and the game-type buttons.
Bootstrap* BuildBootScene();

}  // namespace Morvane::App
