/*
 * Moves the frame clock on step by step, keeping scaled and unscaled totals side by side.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

void Time::Advance(float unscaledDt) {
    // A negative step counts as zero, so neither total runs backwards.
    if (unscaledDt < 0) unscaledDt = 0;
    _unscaledDeltaTime = unscaledDt;
    _deltaTime = unscaledDt * _timeScale;
    _unscaledTime += unscaledDt;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0 && std::isfinite(seconds)) _fixedDeltaTime = seconds;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0;
    _timeScale = 1;
    _time = _unscaledTime = 0;
    _frameCount = 0;
    _fixedDeltaTime = FIXED_DELTA_TIME;
}

}  // namespace engine
