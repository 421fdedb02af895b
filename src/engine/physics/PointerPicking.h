#pragma once

namespace engine {

/// Pointer presses over colliders: a press that no UI element took casts a ray from the main camera
/// and sends OnMouseDown to the object of the nearest collider hit; that pointer's release sends
/// OnMouseUp to the same object, wherever the pointer is then. Runs in the input phase after the UI
/// routing (PhaseOrder::POINTER_PICKING).
class PointerPicking {
  public:
    /// Adds the frame and reset handlers; later calls do nothing (see InstallPhysicsModules).
    static void Install();
    /// One frame of picking (the engine's input phase calls it).
    static void Process();

  private:
    static void Reset();
};

}  // namespace engine
