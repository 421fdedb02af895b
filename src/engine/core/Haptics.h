#pragma once

#include <memory>

namespace engine {

/// Makes the device vibrate. The platform installs a backend where it has one (the page's
/// navigator.vibrate); without one (the desktop, tests) a pulse is only counted.
class IHapticsBackend {
  public:
    virtual ~IHapticsBackend() = default;
    virtual void Pulse(int milliseconds) = 0;
};

class Haptics {
  public:
    /// Pulse lengths in milliseconds.
    static constexpr int BLAST = 25;
    static constexpr int WALL_FALL = 60;
    static constexpr int LEVEL_UP = 40;
    /// Settings key of the player's choice: 1 (any non-zero) off, 0 or missing on.
    static constexpr const char* OFF_KEY = "HapticsOff";

    /// Ignored (not counted) while turned off.
    static void Pulse(int milliseconds);
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Applies the stored choice (at start).
    static void LoadEnabled();
    /// Applies and stores the choice; false when the store could not write it (it still applies).
    static bool SaveEnabled(bool enabled);

    static void SetBackend(std::unique_ptr<IHapticsBackend> backend);
    /// Pulses requested (and not turned off) since the last reset.
    static int PulseCount();
    static void ResetCount();
};

}  // namespace engine
