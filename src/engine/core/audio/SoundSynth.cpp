#include "engine/core/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/audio/Sound.h"

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float TWO_PI = 2.0f * PI;
constexpr float RATE = float(SoundSynth::SAMPLE_RATE);
// Loudest sample of a finished effect; the mixer's headroom is left to it.
constexpr float FULL = 0.9f;

/// White noise in [-1, 1] from a fixed seed, so every run makes the same effect.
class Noise {
  public:
    explicit Noise(uint32_t seed) : _state(seed) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return float(_state) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t _state;
};

/// One-pole low-pass filter; `cutoff` in Hz.
class LowPass {
  public:
    float Next(float x, float cutoff) {
        _y += (1.0f - std::exp(-TWO_PI * cutoff / RATE)) * (x - _y);
        return _y;
    }

  private:
    float _y = 0.0f;
};

/// A phase in cycles (0..1) advanced by a frequency that may change every sample.
class Oscillator {
  public:
    float Advance(float hz) {
        _phase += hz / RATE;
        _phase -= std::floor(_phase);
        return _phase;
    }
    float Sine(float hz) { return std::sin(TWO_PI * Advance(hz)); }
    float Saw(float hz) { return 2.0f * Advance(hz) - 1.0f; }

  private:
    float _phase = 0.0f;
};

float Triangle(float phase) {
    float p = phase + 0.25f;
    p -= std::floor(p);
    return 2.0f * std::abs(2.0f * p - 1.0f) - 1.0f;
}

std::vector<float> Buffer(float seconds) {
    return std::vector<float>(size_t(std::lround(seconds * RATE)), 0.0f);
}

float TimeOf(size_t i) {
    return float(i) / RATE;
}

/// Scales to `peak`, then fades both ends in and out along a raised cosine (seconds).
void Finish(std::vector<float>& s, float fadeIn, float fadeOut, float peak = FULL) {
    float loudest = 0.0f;
    for (float x : s) loudest = std::max(loudest, std::abs(x));
    if (loudest > 0.0f)
        for (float& x : s) x *= peak / loudest;
    auto fade = [&](size_t count, auto index) {
        count = std::min(count, s.size());
        for (size_t j = 0; j < count; ++j)
            s[index(j)] *= 0.5f - 0.5f * std::cos(PI * float(j) / float(count));
    };
    fade(size_t(fadeIn * RATE) + 1, [](size_t j) { return j; });
    fade(size_t(fadeOut * RATE) + 1, [&](size_t j) { return s.size() - 1 - j; });
}

// A short, hard noise burst over a low thump, gone within a tenth of a second.
std::vector<float> MachineGun() {
    auto s = Buffer(0.09f);
    Noise noise(0x9E3779B9u);
    LowPass body;
    Oscillator thump;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float burst = (1.6f * body.Next(noise.Next(), 3500.0f) + 0.4f * noise.Next()) * std::exp(-t * 45.0f);
        s[i] = burst + 0.6f * thump.Sine(110.0f) * std::exp(-t * 60.0f);
    }
    Finish(s, 0.001f, 0.01f);
    return s;
}

// Two slightly detuned saw-tooths beating against each other, the pitch wobbling like a motor.
std::vector<float> Saw() {
    auto s = Buffer(0.45f);
    Oscillator low, high, wobble;
    LowPass soften;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float hz = 95.0f * (1.0f + 0.12f * wobble.Sine(7.0f));
        float buzz = low.Saw(hz) + 0.5f * high.Saw(hz * 2.01f);
        s[i] = soften.Next(buzz, 2500.0f) * (1.0f - 0.3f * t / 0.45f);
    }
    Finish(s, 0.01f, 0.04f);
    return s;
}

// A sine falling from 1800 Hz to 250 Hz.
std::vector<float> Laser() {
    auto s = Buffer(0.3f);
    Oscillator tone;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float hz = 1800.0f * std::pow(250.0f / 1800.0f, t / 0.3f);
        float phase = tone.Advance(hz);
        s[i] = (std::sin(TWO_PI * phase) + 0.3f * std::sin(2.0f * TWO_PI * phase)) * std::exp(-t * 4.0f);
    }
    Finish(s, 0.003f, 0.03f);
    return s;
}

// Rising filtered noise (the flight), then a low falling boom with a rumble.
std::vector<float> Rocket() {
    constexpr float FLIGHT = 0.3f;
    constexpr float IMPACT = 0.28f;
    auto s = Buffer(0.6f);
    Noise noise(0x5EED0001u);
    LowPass whoosh, rumble;
    Oscillator boom;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float rise = std::min(t / FLIGHT, 1.0f);
        float flight = t < FLIGHT ? rise : std::exp(-(t - FLIGHT) * 20.0f);
        float x = 0.8f * whoosh.Next(noise.Next(), 300.0f + 1700.0f * rise) * flight;
        float grain = rumble.Next(noise.Next(), 600.0f);
        if (t >= IMPACT) {
            float tb = t - IMPACT;
            float hz = 70.0f - 30.0f * std::min(tb / 0.3f, 1.0f);
            x += 1.2f * boom.Sine(hz) * std::exp(-tb * 7.0f) + 1.5f * grain * std::exp(-tb * 10.0f);
        }
        s[i] = x;
    }
    Finish(s, 0.01f, 0.06f);
    return s;
}

// A quick pitch drop with a click on top.
std::vector<float> Hit() {
    auto s = Buffer(0.1f);
    Noise noise(0x0000BEEFu);
    Oscillator body;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float hz = 60.0f + 120.0f * std::exp(-t * 40.0f);
        s[i] = body.Sine(hz) * std::exp(-t * 30.0f) + 0.5f * noise.Next() * std::exp(-t * 400.0f);
    }
    Finish(s, 0.001f, 0.015f);
    return s;
}

// Noise in uneven grains, held and quantised coarsely for a crunch.
std::vector<float> Break() {
    constexpr size_t GRAIN = size_t(0.012f * RATE);
    constexpr size_t HOLD = 4;
    constexpr float LEVELS = 8.0f;
    auto s = Buffer(0.35f);
    Noise noise(0xC0FFEE11u);
    LowPass tone;
    float grain = 1.0f;
    float held = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        if (i % GRAIN == 0) grain = 0.65f + 0.35f * noise.Next();
        float x = tone.Next(noise.Next(), 2500.0f);
        if (i % HOLD == 0) held = std::round(x * LEVELS) / LEVELS;
        s[i] = held * grain * std::exp(-t * 8.0f);
    }
    Finish(s, 0.002f, 0.04f);
    return s;
}

// B5 then E6, with a little third harmonic for brightness.
std::vector<float> Coin() {
    constexpr float STEP = 0.07f;
    auto s = Buffer(0.25f);
    Oscillator tone;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float phase = tone.Advance(t < STEP ? 987.77f : 1318.51f);
        float env = t < STEP ? 1.0f : std::exp(-(t - STEP) * 10.0f);
        s[i] = (std::sin(TWO_PI * phase) + 0.33f * std::sin(3.0f * TWO_PI * phase)) * env;
    }
    Finish(s, 0.002f, 0.05f);
    return s;
}

// C5 E5 G5 C6 a tenth of a second apart, each ringing on under the next.
std::vector<float> LevelUp() {
    constexpr float NOTES[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    constexpr float STEP = 0.1f;
    constexpr float ATTACK = 0.005f;
    auto s = Buffer(0.55f);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float x = 0.0f;
        for (size_t k = 0; k < std::size(NOTES); ++k) {
            float tn = t - STEP * float(k);
            if (tn < 0.0f) break;
            x += Triangle(NOTES[k] * tn) * std::min(1.0f, tn / ATTACK) * std::exp(-tn * 6.0f);
        }
        s[i] = x;
    }
    Finish(s, 0.003f, 0.06f);
    return s;
}

// Band-limited noise that swells and fades, quieter than the rest.
std::vector<float> Card() {
    constexpr float LENGTH = 0.15f;
    auto s = Buffer(LENGTH);
    Noise noise(0x00CA4D00u);
    LowPass upper, smoother, lower;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float x = noise.Next();
        float band = smoother.Next(upper.Next(x, 3000.0f), 3000.0f) - lower.Next(x, 800.0f);
        float swell = std::sin(PI * t / LENGTH);
        s[i] = band * swell * swell;
    }
    Finish(s, 0.005f, 0.02f, 0.5f);
    return s;
}

// A bright tick, short enough for rapid taps.
std::vector<float> Button() {
    auto s = Buffer(0.05f);
    Noise noise(0x0B077011u);
    Oscillator tone;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        s[i] = tone.Sine(1400.0f) * std::exp(-t * 80.0f) + 0.3f * noise.Next() * std::exp(-t * 600.0f);
    }
    Finish(s, 0.0005f, 0.01f, 0.7f);
    return s;
}

struct Effect {
    const char* name;
    std::vector<float> (*make)();
};

constexpr Effect EFFECTS[] = {
    {Sound::MACHINEGUN, MachineGun},
    {Sound::SAW, Saw},
    {Sound::LASER, Laser},
    {Sound::ROCKET, Rocket},
    {Sound::HIT, Hit},
    {Sound::BREAK, Break},
    {Sound::COIN, Coin},
    {Sound::LEVEL_UP, LevelUp},
    {Sound::CARD, Card},
    {Sound::BUTTON, Button},
};

}  // namespace

std::vector<float> SoundSynth::Make(const std::string& name) {
    for (const Effect& effect : EFFECTS)
        if (name == effect.name) return effect.make();
    return {};
}

const std::vector<std::string>& SoundSynth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Effect& effect : EFFECTS) all.emplace_back(effect.name);
        return all;
    }();
    return names;
}

std::vector<int16_t> SoundSynth::ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

}  // namespace engine
