#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Utils {

/// Routines that report a timer's progress once a frame. Start them on a host component; they end
/// with the host like any routine.
class TimerCoroutine {
  public:
    TimerCoroutine() = delete;

    /// Calls `timerBody` with the progress elapsed ÷ `time` in scaled time: 0 first, then once a
    /// frame (the last of these may exceed 1), then 1, then `endTimer` (may be empty).
    static engine::Routine<> Timer(std::function<void(float)> timerBody, float time,
                                   std::function<void()> endTimer = nullptr);
    /// The same in unscaled time: keeps running while the time scale is 0.
    static engine::Routine<> TimerUnscaled(std::function<void(float)> timerBody, float time,
                                           std::function<void()> endTimer = nullptr);
    /// Calls `timerBody` with the remaining seconds in scaled time: `time` first, then once a frame
    /// (the last of these may be below 0), then 0, then `endTimer`.
    static engine::Routine<> TimerInSeconds(std::function<void(float)> timerBody, float time,
                                            std::function<void()> endTimer = nullptr);
};

}  // namespace Utils
