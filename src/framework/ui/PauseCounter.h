#pragma once

namespace tamsel {

/// Pauses play for every screen that asks: the time scale is 0 while at least one pauser has not
/// resumed, and 1 once the last one has. Each Push is matched by one Pop; extra Pops are ignored.
/// The count goes back to 0 when the engine is reset.
class PauseCounter {
  public:
    PauseCounter() = delete;

    static void Push();
    static void Pop();
    static int Count();
    static bool IsPaused() { return Count() > 0; }
    /// Forgets every pauser and lets time run.
    static void Reset();
};

}  // namespace tamsel
