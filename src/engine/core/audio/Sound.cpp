#include "engine/core/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/audio/SoundSynth.h"
#include "engine/core/storage/SettingsStore.h"

namespace engine {

namespace {

/// How an effect varies from play to play and how several in one frame spread out.
struct Style {
    const char* name;
    /// Semitones the pitch may move either way, and decibels the level may drop.
    float pitchSpread;
    float volumeSpread;
    /// Starts of the effect played in one frame, the first included; later ones are only counted.
    int perFrame;
    /// Seconds between the starts of one frame, and semitones each later one rises.
    float stagger;
    float rise;
};

constexpr Style STYLES[] = {
    {Sound::MACHINEGUN, 1.0f, 1.5f, 2, 0.012f, 0},
    {Sound::SAW, 0.7f, 1.0f, 2, 0.03f, 0},
    {Sound::LASER, 0.5f, 1.0f, 2, 0.02f, 0},
    {Sound::ROCKET, 1.0f, 1.0f, 2, 0.04f, 0},
    {Sound::HIT, 1.5f, 2.0f, 2, 0.018f, 0},
    {Sound::BREAK, 1.5f, 2.0f, 3, 0.03f, 0},
    // Coins of one frame ring one after another, each a step higher and a little softer.
    {Sound::COIN, 0.3f, 1.0f, 5, 0.055f, 2.0f},
    {Sound::LEVEL_UP, 0, 0, 1, 0, 0},
    {Sound::CARD, 0.8f, 1.0f, 2, 0.03f, 0},
    {Sound::BUTTON, 0.5f, 1.0f, 2, 0.03f, 0},
    {Sound::HOP, 1.0f, 1.5f, 4, 0.02f, 0},
    {Sound::LEVEL_COMPLETE, 0, 0, 1, 0, 0},
};
constexpr Style PLAIN{"", 0, 0, 1, 0, 0};
// Each further start in one frame is this much softer, so a shower does not grow louder.
constexpr float SAME_FRAME_SOFTER = 0.85f;

const Style& StyleOf(const std::string& name) {
    for (const Style& style : STYLES)
        if (name == style.name) return style;
    return PLAIN;
}

struct Recent {
    uint64_t frame = UINT64_MAX;
    int inFrame = 0;
    int variant = -1;
};

struct SoundState {
    std::unique_ptr<ISoundBackend> backend;
    std::unordered_map<std::string, int> counts;
    std::unordered_map<std::string, Recent> recent;
    // Its own random source: sounds never move the game's seeded sequence.
    std::minstd_rand random{0x50D5u};
    uint32_t voices = 0;
    bool muted = false;
    bool paused = false;

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
};

SoundState& State() {
    static SoundState state;
    // A new world counts its frames from the start again.
    static const bool resets = (Engine::AddResetHandler([] { state.recent.clear(); }), true);
    (void)resets;
    return state;
}

uint32_t Start(const std::string& name, float volume, float hold) {
    auto& s = State();
    if (s.muted || s.paused) return 0;
    ++s.counts[name];
    const Style& style = StyleOf(name);
    Recent& recent = s.recent[name];
    uint64_t frame = Time::FrameCount();
    if (recent.frame != frame) {
        recent.frame = frame;
        recent.inFrame = 0;
    }
    int k = recent.inFrame++;
    if (k >= style.perFrame || !s.backend) return 0;

    SoundRequest request;
    request.Name = name;
    int variants = SoundSynth::Variants(name);
    if (variants > 1) {
        // Another one than last time.
        int pick = int(s.random() % uint32_t(variants - 1));
        request.Variant = recent.variant >= 0 && pick >= recent.variant ? pick + 1 : pick;
        recent.variant = request.Variant;
    }
    float semitones = s.Uniform(-style.pitchSpread, style.pitchSpread) + style.rise * float(k);
    request.Pitch = std::pow(2.0f, semitones / 12.0f);
    float level = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    level *=
        std::pow(10.0f, -s.Uniform(0, style.volumeSpread) / 20.0f) * std::pow(SAME_FRAME_SOFTER, float(k));
    request.Volume = level;
    request.Delay = style.stagger * float(k);
    request.Hold = std::isfinite(hold) ? std::max(hold, 0.0f) : 0.0f;
    request.Voice = ++s.voices;
    if (request.Voice == 0) request.Voice = ++s.voices;
    s.backend->Play(request);
    return request.Voice;
}

}  // namespace

uint32_t Sound::Play(const std::string& name, float volume) {
    return Start(name, volume, 0);
}

uint32_t Sound::PlayFor(const std::string& name, float seconds, float volume) {
    return Start(name, volume, seconds);
}

void Sound::Stop(uint32_t voice) {
    auto& s = State();
    if (voice && s.backend) s.backend->Stop(voice);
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
