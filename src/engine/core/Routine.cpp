/*
 * Drives one started routine: SetWait records which frame waits and for what, WaitSatisfied tests
 * that against the clocks, and Resume continues the frame. Resume does not test the wait itself;
 * that is up to its caller.
 */
#include "engine/core/Routine.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {
// Time waits end when the clock is this close to the target, so sums of float frame times land.
constexpr double TIME_TOLERANCE = 1e-6;
}  // namespace

Runner::~Runner() {
    Destroy();
}

void Runner::Resume() {
    if (finished || stopped || !leaf) return;
    running = true;
    wait = WaitKind::None;
    predicate = nullptr;
    // A copy, because SetWait replaces leaf while the frame runs.
    auto h = leaf;
    h.resume();
    running = false;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("a routine threw: ") + e.what());
        } catch (...) {
            Debug::LogError("a routine threw an unknown exception");
        }
        error = nullptr;
        finished = true;
    }
    if (stopped) Destroy();
}

bool Runner::WaitSatisfied() const {
    // A wait never ends in the frame it began: WaitForSeconds of 0 begun in frame 10 has reached
    // its target at once but goes on in frame 11 at the earliest.
    if (Time::FrameCount() <= waitFrame) return false;
    switch (wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::Scaled:
            return Time::TimeSinceStart() + TIME_TOLERANCE >= target;
        case WaitKind::Realtime:
            return Time::RealtimeSinceStartup() + TIME_TOLERANCE >= target;
        case WaitKind::While:
            return !predicate || !predicate();
        case WaitKind::Until:
            return !predicate || predicate();
    }
    return true;
}

void Runner::Stop() {
    stopped = true;
    // A coroutine must be suspended to be destroyed, so while it runs this is left to the end of
    // Resume.
    if (!running) Destroy();
}

void Runner::Destroy() {
    if (!top) return;
    auto t = top;
    // Cleared before destroying, so a Stop from a destructor in the frame finds nothing left to
    // free.
    top = {};
    leaf = {};
    predicate = nullptr;
    t.destroy();
}

void SetWait(Runner* r, std::coroutine_handle<> h, WaitKind kind, double seconds,
             std::function<bool()> pred) {
    r->leaf = h;
    r->wait = kind;
    r->waitFrame = Time::FrameCount();
    r->predicate = std::move(pred);
    if (kind == WaitKind::Scaled)
        r->target = Time::TimeSinceStart() + seconds;
    else if (kind == WaitKind::Realtime)
        r->target = Time::RealtimeSinceStartup() + seconds;
    else
        r->target = 0;
}

}  // namespace engine::detail
