/*
 * Gates, counts and forwards vibration requests through one static state, and carries the on/off
 * choice to and from the settings store.
 */
#include "engine/core/Haptics.h"

#include "engine/core/storage/SettingsStore.h"

namespace engine {

namespace {

struct HapticsState {
    std::unique_ptr<IHapticsBackend> backend;
    bool enabled = true;
    int count = 0;
};

// Built at the first call, so it does not depend on static initialization order.
HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::Pulse(int milliseconds) {
    auto& s = State();
    if (!s.enabled || milliseconds <= 0) return;
    ++s.count;
    if (s.backend) s.backend->Pulse(milliseconds);
}

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Haptics::IsEnabled() {
    return State().enabled;
}

void Haptics::LoadEnabled() {
    SetEnabled(SettingsStore::GetInt(OFF_KEY, 0) == 0);
}

bool Haptics::SaveEnabled(bool enabled) {
    SetEnabled(enabled);
    // Stored inverted: on writes 0, which matches the default LoadEnabled reads when the key is
    // missing.
    return SettingsStore::SetInt(OFF_KEY, enabled ? 0 : 1);
}

void Haptics::SetBackend(std::unique_ptr<IHapticsBackend> backend) {
    State().backend = std::move(backend);
}

int Haptics::PulseCount() {
    return State().count;
}
void Haptics::ResetCount() {
    State().count = 0;
}

}  // namespace engine
