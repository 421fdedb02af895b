#pragma once

namespace engine {

/// Installs the frame and reset handlers of the physics layer's modules: the world's step and
/// messages, and the pointer picking over colliders. A program makes this call at its start, after
/// InstallCoreModules; later calls do nothing.
void InstallPhysicsModules();

}  // namespace engine
