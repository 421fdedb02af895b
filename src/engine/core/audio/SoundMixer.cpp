/*
 * Mixes overlapping clips into one mono stream from a fixed array of voice slots. A start fills a
 * slot; mixing adds each occupied slot into the output, frees those that have ended and passes the
 * sum through the limiter. A null clip pointer marks a free slot, and a non-zero fade step a voice
 * on its way out, which no longer counts against the voice limits. Stopping a voice that has begun
 * only sets that step, so its fade advances only while mixing continues.
 */
#include "engine/core/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The limiter's gain reaches a new peak's level within its look-ahead and recovers over about
// 150 ms.
const float ATTACK = 1 - std::exp(-5.0f / float(SoundMixer::LATENCY));
const float RELEASE = 1 - std::exp(-1.0f / (0.15f * 44100.0f));

// The slope of tanh is 1 at zero, so the curve leaves KNEE without a corner; 0.97 comes out near
// 0.953.
float SoftCeiling(float y) {
    float a = std::abs(y);
    if (a <= SoundMixer::KNEE) return y;
    constexpr float ROOM = SoundMixer::CEILING - SoundMixer::KNEE;
    return std::copysign(SoundMixer::KNEE + ROOM * std::tanh((a - SoundMixer::KNEE) / ROOM), y);
}

}  // namespace

SoundMixer::Voice* SoundMixer::Oldest(const SoundClip* of) {
    Voice* oldest = nullptr;
    for (Voice& v : _voices) {
        if (!v.Live() || (of && v.clip != of)) continue;
        if (!oldest || v.started < oldest->started) oldest = &v;
    }
    return oldest;
}

void SoundMixer::FadeOut(Voice& v, size_t samples) {
    if (!v.clip) return;
    // Not started yet: nothing to fade.
    if (v.delay > 0) {
        v = Voice{};
        return;
    }
    // Counts from the present level. Only a steeper step replaces a running one: a held clip at
    // 0.5, fading by 1/2646, takes a stop's 0.5/660, but a gentler request cannot prolong a fade.
    float step = v.fade / float(std::max<size_t>(samples, 1));
    if (v.fadeStep == 0 || step > v.fadeStep) v.fadeStep = step;
}

void SoundMixer::Start(const SoundClip& clip, const VoiceStart& start) {
    if (clip.Empty()) return;
    // Goes before the total check because the voice it fades also lowers the total, so one start
    // never displaces two.
    if (ActiveVoices(clip) >= MAX_SAME) FadeOut(*Oldest(&clip), STEAL_FADE);
    if (ActiveVoices() >= MAX_VOICES) FadeOut(*Oldest(nullptr), STEAL_FADE);
    auto slot = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.clip; });
    if (slot == _voices.end())  // every slot sounds: the quietest fading voice gives way
        slot = std::min_element(_voices.begin(), _voices.end(), [](const Voice& a, const Voice& b) {
            // Live voices rank as 2, above any fade level. At most 15 of the 24 slots are live
            // here, so the minimum is a fading one.
            return (a.fadeStep > 0 ? a.fade : 2.0f) < (b.fadeStep > 0 ? b.fade : 2.0f);
        });
    Voice v;
    v.clip = &clip;
    v.volume = start.Volume > 0 ? std::min(start.Volume, 1.0f) : 0.0f;
    v.rate = std::isfinite(start.Pitch) ? std::clamp(start.Pitch, 0.25f, 4.0f) : 1.0f;
    v.delay = start.Delay;
    v.hold = clip.Loops() ? (start.Hold ? start.Hold : DEFAULT_HOLD) : 0;
    v.id = start.Id;
    v.started = ++_starts;
    *slot = v;
}

bool SoundMixer::Render(Voice& v, float* out, size_t frames) {
    size_t i = std::min(v.delay, frames);
    v.delay -= i;
    const std::vector<float>& s = v.clip->Samples;
    const bool loops = v.clip->Loops();
    const size_t loopStart = v.clip->LoopStart, loopEnd = v.clip->LoopEnd;
    for (; i < frames; ++i) {
        if (loops && v.fadeStep == 0) {
            if (v.hold == 0)
                FadeOut(v, HELD_FADE);
            else
                --v.hold;
        }
        size_t p = size_t(v.position);
        size_t q = p + 1;
        // The last held sample interpolates towards the first, which keeps the seam smooth.
        if (loops && q >= loopEnd) q = loopStart + (q - loopEnd);
        float a = s[p], b = q < s.size() ? s[q] : 0.0f;
        float frac = float(v.position - double(p));
        out[i] += (a + (b - a) * frac) * v.volume * v.fade;
        v.position += v.rate;
        if (loops)
            while (v.position >= double(loopEnd)) v.position -= double(loopEnd - loopStart);
        else if (v.position >= double(s.size()))
            return false;
        if (v.fadeStep > 0) {
            v.fade -= v.fadeStep;
            if (v.fade <= 0) return false;
        }
    }
    return true;
}

float SoundMixer::Limit(float x) {
    float level = std::abs(x);
    float wanted = level > THRESHOLD ? THRESHOLD / level : 1.0f;
    // The lowest gain any sample in the delay line needs, held until that sample has been heard.
    if (wanted <= _held || _holdLeft == 0) {
        _held = wanted;
        _holdLeft = LATENCY;
    } else {
        --_holdLeft;
    }
    // For a peak of 1.78 the target is 0.5; the gain falls from 1 to about 0.503 by the time the
    // peak is heard, at about 0.896.
    _gain += (_held - _gain) * (_held < _gain ? ATTACK : RELEASE);
    // The sum is heard LATENCY samples late, by when the gain has come down to its peaks.
    float heard = _delayLine[_delayAt] * _gain;
    _delayLine[_delayAt] = x;
    _delayAt = (_delayAt + 1) % LATENCY;
    return SoftCeiling(heard);
}

void SoundMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : _voices)
        if (v.clip && !Render(v, out, frames)) v = Voice{};
    for (size_t i = 0; i < frames; ++i) out[i] = Limit(out[i] * MASTER_GAIN);
}

void SoundMixer::Stop(uint32_t id) {
    // Unnamed voices carry id 0, so without this check they would all fade.
    if (id == 0) return;
    for (Voice& v : _voices)
        if (v.clip && v.id == id) FadeOut(v, STOP_FADE);
}

void SoundMixer::StopAll() {
    for (Voice& v : _voices) FadeOut(v, STOP_FADE);
}

int SoundMixer::ActiveVoices() const {
    return int(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.Live(); }));
}

int SoundMixer::ActiveVoices(const SoundClip& clip) const {
    return int(std::count_if(_voices.begin(), _voices.end(),
                             [&](const Voice& v) { return v.Live() && v.clip == &clip; }));
}

// Delayed voices count too. At 0 the limiter may still hold the last LATENCY samples.
int SoundMixer::SoundingVoices() const {
    return int(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.clip; }));
}

}  // namespace engine
