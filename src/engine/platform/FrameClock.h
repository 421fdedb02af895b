#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Measures frame times for the main loop and paces frames to a target rate.
class FrameClock {
  public:
    using Clock = std::chrono::steady_clock;
    /// Longest frame handed to the engine: a hitch (a debugger stop, a slow disk) plays as a slow
    /// frame instead of a jump.
    static constexpr float MAX_DELTA_TIME = 0.1f;

    /// With `fixedDeltaTime` every frame lasts exactly that long, whatever the wall clock says.
    explicit FrameClock(std::optional<float> fixedDeltaTime = std::nullopt);

    /// Seconds since the previous frame began (the fixed step, if any), at most MAX_DELTA_TIME.
    float Tick() { return Tick(Clock::now()); }
    float Tick(Clock::time_point now);
    /// Forgets the time spent paused, so the next frame is a normal one.
    void Resume() { _last.reset(); }
    /// When the frame begun at the last Tick should be followed by the next at `targetFrameRate`
    /// (frames per second; 0 or less means at once). Never earlier than `now`, and a loop that has
    /// fallen behind does not try to catch up.
    Clock::time_point NextFrameAt(int targetFrameRate, Clock::time_point now) const;
    /// Sleeps until NextFrameAt.
    void WaitForNextFrame(int targetFrameRate) const;

  private:
    std::optional<float> _fixed;
    std::optional<Clock::time_point> _last;
};

}  // namespace engine
