#include "engine/core/audio/SoundMixer.h"

#include <algorithm>

namespace engine {

SoundMixer::Voice* SoundMixer::Oldest(const std::vector<float>* of) {
    Voice* oldest = nullptr;
    for (Voice& v : _voices) {
        if (!v.samples || (of && v.samples != of)) continue;
        if (!oldest || v.started < oldest->started) oldest = &v;
    }
    return oldest;
}

void SoundMixer::Start(const std::vector<float>& samples, float volume) {
    if (samples.empty()) return;
    Voice* slot = nullptr;
    if (ActiveVoices(samples) >= MAX_SAME) slot = Oldest(&samples);
    if (!slot) {
        auto free = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.samples; });
        slot = free != _voices.end() ? &*free : Oldest(nullptr);
    }
    *slot = Voice{&samples, 0, volume > 0.0f ? std::min(volume, 1.0f) : 0.0f, ++_starts};
}

void SoundMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : _voices) {
        if (!v.samples) continue;
        const std::vector<float>& s = *v.samples;
        size_t count = std::min(frames, s.size() - v.position);
        for (size_t i = 0; i < count; ++i) out[i] += s[v.position + i] * v.volume;
        v.position += count;
        if (v.position >= s.size()) v = Voice{};
    }
    for (size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * MASTER_GAIN, -1.0f, 1.0f);
}

void SoundMixer::StopAll() {
    _voices.fill(Voice{});
}

int SoundMixer::ActiveVoices() const {
    return int(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.samples; }));
}

int SoundMixer::ActiveVoices(const std::vector<float>& samples) const {
    return int(
        std::count_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.samples == &samples; }));
}

}  // namespace engine
