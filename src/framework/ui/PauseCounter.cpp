/*
 * Keeps one count shared by all pausers and drives the global time scale from it. After two
 * Pushes, one Pop leaves the count at 1 and time stopped; the second sets the scale to 1.
 */
#include "framework/ui/PauseCounter.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace tamsel {

namespace {

int g_count = 0;

// Registers the handler once, however often Push and Pop call this.
void EnsureResetHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::AddResetHandler([] { g_count = 0; });
}

}  // namespace

void PauseCounter::Push() {
    EnsureResetHook();
    ++g_count;
    engine::Time::SetTimeScale(0);
}

void PauseCounter::Pop() {
    EnsureResetHook();
    if (g_count == 0) return;
    if (--g_count == 0) engine::Time::SetTimeScale(1);
}

int PauseCounter::Count() {
    return g_count;
}

void PauseCounter::Reset() {
    g_count = 0;
    engine::Time::SetTimeScale(1);
}

}  // namespace tamsel
