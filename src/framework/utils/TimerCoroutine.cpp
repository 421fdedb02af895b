/*
 * Runs timers as coroutines: three public entry points choose between scaled and unscaled time and
 * between progress and remaining seconds, then hand over to one shared loop. The loop waits a
 * frame, adds that frame's delta and reports; an exact final value follows, and the end callback
 * comes last.
 */
#include "framework/utils/TimerCoroutine.h"

#include "engine/core/Time.h"

namespace Utils {

namespace {

enum class Report { Progress, Remaining };

/// A timer of no length has nothing to divide by: after its first report of 0 it reports that it is done.
float Progress(float elapsed, float time) {
    if (time > 0) return elapsed / time;
    return elapsed > 0 ? 1.0f : 0.0f;
}

float Value(float elapsed, float time, Report report) {
    return report == Report::Progress ? Progress(elapsed, time) : time - elapsed;
}

// The callbacks are taken by value so that they live in the coroutine's own frame across
// suspensions.
engine::Routine<> Run(std::function<void(float)> body, float time, std::function<void()> end, bool unscaled,
                      Report report) {
    float elapsed = 0;
    if (body) body(Value(elapsed, time, report));
    // With a time of 1 and frames of 0.4 s, progress reads 0, 0.4, 0.8, 1.2, then 1. Because the
    // test is <=, a time of 0 still waits for a frame with a positive delta, while a negative time
    // skips the loop.
    while (elapsed <= time) {
        co_await engine::NextFrame{};
        elapsed += unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        if (body) body(Value(elapsed, time, report));
    }
    if (body) body(report == Report::Progress ? 1.0f : 0.0f);
    if (end) end();
}

}  // namespace

engine::Routine<> TimerCoroutine::Timer(std::function<void(float)> timerBody, float time,
                                        std::function<void()> endTimer) {
    return Run(std::move(timerBody), time, std::move(endTimer), false, Report::Progress);
}

engine::Routine<> TimerCoroutine::TimerUnscaled(std::function<void(float)> timerBody, float time,
                                                std::function<void()> endTimer) {
    return Run(std::move(timerBody), time, std::move(endTimer), true, Report::Progress);
}

engine::Routine<> TimerCoroutine::TimerInSeconds(std::function<void(float)> timerBody, float time,
                                                 std::function<void()> endTimer) {
    return Run(std::move(timerBody), time, std::move(endTimer), false, Report::Remaining);
}

}  // namespace Utils
