/*
 * Turns steady-clock readings into frame lengths and sleeps out the rest of a frame, counting from
 * the start that Tick recorded.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>
#include <thread>

namespace engine {

FrameClock::FrameClock(std::optional<float> fixedDeltaTime) : _fixed(fixedDeltaTime) {}

float FrameClock::Tick(Clock::time_point now) {
    std::optional<Clock::time_point> last = _last;
    // Recorded even with a fixed step, because pacing still needs it.
    _last = now;
    if (_fixed) return *_fixed;
    // The first frame, and the first after a pause, has nothing to measure: it lasts one nominal frame.
    if (!last) return 1.0f / 60.0f;
    float elapsed = std::chrono::duration<float>(now - *last).count();
    return std::clamp(elapsed, 0.0f, MAX_DELTA_TIME);
}

FrameClock::Clock::time_point FrameClock::NextFrameAt(int targetFrameRate, Clock::time_point now) const {
    // Without a recorded start there is nothing to pace from. At 50 frames per second, a frame
    // begun at 0 ms is due at 20 ms.
    if (targetFrameRate <= 0 || !_last) return now;
    auto due = *_last + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(1.0 / targetFrameRate));
    return std::max(due, now);
}

void FrameClock::WaitForNextFrame(int targetFrameRate) const {
    auto now = Clock::now();
    auto due = NextFrameAt(targetFrameRate, now);
    if (due > now) std::this_thread::sleep_until(due);
}

}  // namespace engine
