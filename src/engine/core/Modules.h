#pragma once

namespace engine {

/// Installs the frame and reset handlers of the core's modules, in PhaseOrder: the input state, the
/// UI event routing, the tweens and the animators. A program makes this call first, at its start,
/// before the install calls of the layers above (InstallPhysicsModules, the framework's); later calls
/// do nothing.
void InstallCoreModules();

}  // namespace engine
