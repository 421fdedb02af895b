#include "engine/core/audio/Sound.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/storage/SettingsStore.h"

namespace engine {

namespace {

struct SoundState {
    std::unique_ptr<ISoundBackend> backend;
    std::unordered_map<std::string, int> counts;
    bool muted = false;
    bool paused = false;
};

SoundState& State() {
    static SoundState state;
    return state;
}

}  // namespace

void Sound::Play(const std::string& name, float volume) {
    auto& s = State();
    if (s.muted || s.paused) return;
    ++s.counts[name];
    if (s.backend) s.backend->Play(name, volume > 0.0f ? std::min(volume, 1.0f) : 0.0f);
}

void Sound::SetMuted(bool muted) {
    auto& s = State();
    s.muted = muted;
    if (muted && s.backend) s.backend->StopAll();
}
bool Sound::IsMuted() {
    return State().muted;
}

void Sound::LoadMuted() {
    SetMuted(SettingsStore::GetInt(MUTED_KEY, 0) != 0);
}

bool Sound::SaveMuted(bool muted) {
    SetMuted(muted);
    return SettingsStore::SetInt(MUTED_KEY, muted ? 1 : 0);
}

void Sound::SetPaused(bool paused) {
    auto& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    if (s.backend) s.backend->SetPaused(paused);
}
bool Sound::IsPaused() {
    return State().paused;
}

void Sound::SetBackend(std::unique_ptr<ISoundBackend> backend) {
    auto& s = State();
    s.backend = std::move(backend);
    if (s.backend) s.backend->SetPaused(s.paused);
}
bool Sound::HasBackend() {
    return State().backend != nullptr;
}

int Sound::PlayedCount(const std::string& name) {
    auto& counts = State().counts;
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

void Sound::ResetCounts() {
    State().counts.clear();
}

}  // namespace engine
