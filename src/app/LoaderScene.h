#pragma once

namespace Morvane::App {

/// The loader scene: a camera and a full-screen cover on top of everything for the fade.
void BuildLoaderScene();

}  // namespace Morvane::App
