#include "engine/core/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/audio/Biquad.h"
#include "engine/core/audio/Sound.h"

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float TWO_PI = 2.0f * PI;
constexpr float RATE = float(SoundSynth::SAMPLE_RATE);
// Loudest sample an effect may have once balanced; the mixer's limiter looks after the sum.
constexpr float PEAK = 0.95f;
// Corner of the last low-pass every effect goes through: little is left above 8 kHz, where a
// phone speaker only hisses.
constexpr float TOP = 6500.0f;

/// White noise in [-1, 1] from a fixed seed, so every run makes the same effect.
class Noise {
  public:
    explicit Noise(uint32_t seed) : _state(seed ? seed : 1u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return float(_state) / 2147483648.0f - 1.0f;
    }
    /// Uniform in [lo, hi].
    float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

  private:
    uint32_t _state;
};

/// A phase in cycles (0..1) advanced by a frequency that may change every sample.
class Oscillator {
  public:
    float Sine(float hz) { return std::sin(TWO_PI * Advance(hz)); }
    /// A saw-tooth with its steps smoothed over one sample (polynomial band-limited step), so its
    /// harmonics do not fold back below Nyquist.
    float Saw(float hz) {
        float dt = hz / RATE;
        float t = Advance(hz);
        return 2.0f * t - 1.0f - Blep(t, dt);
    }

  private:
    float Advance(float hz) {
        _phase += hz / RATE;
        _phase -= std::floor(_phase);
        return _phase;
    }
    static float Blep(float t, float dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }
    float _phase = 0.0f;
};

/// A tone of `hz` with a few quieter harmonics, none above Nyquist: a bell-like note.
float Note(float hz, float t) {
    float x = std::sin(TWO_PI * hz * t) + 0.3f * std::sin(2 * TWO_PI * hz * t) +
              0.12f * std::sin(3 * TWO_PI * hz * t);
    return x;
}

std::vector<float> Buffer(float seconds) {
    return std::vector<float>(size_t(std::lround(seconds * RATE)), 0.0f);
}

float TimeOf(size_t i) {
    return float(i) / RATE;
}

float Decay(float t, float perSecond) {
    return std::exp(-t * perSecond);
}

/// Rounds off the loudest peaks (a soft saturation, `drive` 1 barely, 3 much) so that a spiky
/// impact can be as loud as a smooth tone of the same peak.
void Saturate(std::vector<float>& s, float drive) {
    float loudest = 0.0f;
    for (float x : s) loudest = std::max(loudest, std::abs(x));
    if (loudest <= 0.0f) return;
    const float norm = std::tanh(drive);
    for (float& x : s) x = std::tanh(drive * x / loudest) / norm;
}

/// Low-passes at TOP (4 poles), scales to the peak, fades both ends in and out along a raised
/// cosine (seconds).
void Finish(std::vector<float>& s, float fadeIn, float fadeOut) {
    Biquad a = Biquad::LowPass(TOP, 0.707f, RATE), b = Biquad::LowPass(TOP, 0.707f, RATE);
    for (float& x : s) x = b.Next(a.Next(x));
    float loudest = 0.0f;
    for (float x : s) loudest = std::max(loudest, std::abs(x));
    if (loudest > 0.0f)
        for (float& x : s) x *= PEAK / loudest;
    auto fade = [&](size_t count, auto index) {
        count = std::min(count, s.size());
        for (size_t j = 0; j < count; ++j)
            s[index(j)] *= 0.5f - 0.5f * std::cos(PI * float(j) / float(count));
    };
    fade(size_t(fadeIn * RATE) + 1, [](size_t j) { return j; });
    fade(size_t(fadeOut * RATE) + 1, [&](size_t j) { return s.size() - 1 - j; });
}

// A crack of filtered noise over a falling thump with a midrange knock, gone within a tenth of a
// second.
std::vector<float> MachineGun(int) {
    auto s = Buffer(0.09f);
    Noise noise(0x9E3779B9u);
    Biquad crack = Biquad::BandPass(2200.0f, 0.9f, RATE), hiss = Biquad::LowPass(4500.0f, 0.7f, RATE);
    Oscillator thump, knock;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float n = noise.Next();
        float burst = 1.4f * crack.Next(n) * Decay(t, 70) + 0.35f * hiss.Next(n) * Decay(t, 45);
        float body = 0.35f * thump.Sine(90.0f + 90.0f * Decay(t, 60)) * Decay(t, 45) +
                     0.8f * knock.Sine(420.0f + 300.0f * Decay(t, 80)) * Decay(t, 50);
        s[i] = burst + body;
    }
    Saturate(s, 1.5f);
    Finish(s, 0.001f, 0.01f);
    return s;
}

// Two slightly detuned band-limited saw-tooths beating against each other, the pitch wobbling like
// a motor, with a grinding band of noise.
std::vector<float> Saw(int) {
    auto s = Buffer(0.45f);
    Oscillator low, high, wobble;
    Noise noise(0x5A3u);
    Biquad soften = Biquad::LowPass(2500.0f, 0.8f, RATE), grind = Biquad::BandPass(3000.0f, 1.5f, RATE);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float hz = 140.0f * (1.0f + 0.12f * wobble.Sine(7.0f));
        float buzz = low.Saw(hz) + 0.5f * high.Saw(hz * 2.01f);
        float teeth = 0.25f * grind.Next(noise.Next()) * (0.6f + 0.4f * std::sin(TWO_PI * 40.0f * t));
        s[i] = (soften.Next(buzz) + teeth) * (1.0f - 0.3f * t / 0.45f);
    }
    Finish(s, 0.01f, 0.04f);
    return s;
}

// A falling zap, then a steady hum that holds for as long as the beam is on: every part of the hum
// repeats a whole number of times in the held part, so it loops without a seam.
constexpr float LASER_HOLD_FROM = 0.1f;
constexpr float LASER_HOLD = 0.4f;
SoundClip Laser() {
    auto s = Buffer(LASER_HOLD_FROM + LASER_HOLD);
    Oscillator zap;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        // Multiples of 1 / LASER_HOLD = 2.5 Hz only.
        float hum = std::sin(TWO_PI * 220.0f * t) + 0.6f * std::sin(TWO_PI * 222.5f * t) +
                    0.35f * std::sin(TWO_PI * 660.0f * t) + 0.2f * std::sin(TWO_PI * 1100.0f * t);
        hum *= 0.8f + 0.2f * std::sin(TWO_PI * 12.5f * t);
        float swell = std::min(1.0f, t / LASER_HOLD_FROM);
        float x = 0.45f * hum * swell;
        if (t < LASER_HOLD_FROM) {
            float hz = 2400.0f * std::pow(600.0f / 2400.0f, t / LASER_HOLD_FROM);
            x += zap.Sine(hz) * (1.0f - t / LASER_HOLD_FROM);
        }
        s[i] = x;
    }
    // Balanced and faded in, but not out: the held part runs to the end and the mixer fades it.
    float loudest = 0.0f;
    for (float x : s) loudest = std::max(loudest, std::abs(x));
    for (float& x : s) x *= PEAK / loudest;
    for (size_t j = 0; j < 44; ++j) s[j] *= float(j) / 44.0f;
    SoundClip clip;
    clip.Samples = std::move(s);
    clip.LoopStart = size_t(std::lround(LASER_HOLD_FROM * RATE));
    clip.LoopEnd = clip.Samples.size();
    return clip;
}

// Rising filtered noise (the flight), then a low falling boom with a midrange crunch.
std::vector<float> Rocket(int) {
    constexpr float FLIGHT = 0.3f;
    constexpr float IMPACT = 0.28f;
    auto s = Buffer(0.6f);
    Noise noise(0x5EED0001u);
    Biquad whoosh = Biquad::BandPass(400.0f, 0.8f, RATE), crunch = Biquad::BandPass(900.0f, 0.7f, RATE);
    Oscillator boom, knock;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float rise = std::min(t / FLIGHT, 1.0f);
        whoosh.SetBandPass(400.0f + 1400.0f * rise, 0.8f, RATE);
        float flight = t < FLIGHT ? rise : Decay(t - FLIGHT, 20);
        float n = noise.Next();
        float x = 0.7f * whoosh.Next(n) * flight;
        float grain = crunch.Next(n);
        if (t >= IMPACT) {
            float tb = t - IMPACT;
            x += 0.5f * boom.Sine(70.0f - 30.0f * std::min(tb / 0.3f, 1.0f)) * Decay(tb, 7) +
                 2.2f * grain * Decay(tb, 9) +
                 0.9f * knock.Sine(330.0f + 250.0f * Decay(tb, 25)) * Decay(tb, 14);
        }
        s[i] = x;
    }
    Saturate(s, 2.0f);
    Finish(s, 0.01f, 0.06f);
    return s;
}

// A knock whose pitch drops, a click of midrange noise on top and a soft low thump: the body a
// phone speaker can play. Each variant strikes a little differently.
std::vector<float> Hit(int variant) {
    constexpr float KNOCK[] = {760.0f, 880.0f, 660.0f};
    constexpr float CLICK[] = {1600.0f, 1900.0f, 1300.0f};
    const size_t v = size_t(variant) % std::size(KNOCK);
    auto s = Buffer(0.1f);
    Noise noise(0x0000BEEFu + uint32_t(v) * 7919u);
    Biquad click = Biquad::BandPass(CLICK[v], 1.2f, RATE);
    Oscillator knock, partial, thump;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float hz = KNOCK[v] * (0.55f + 0.45f * Decay(t, 45));
        // A second, inharmonic partial makes the knock woody rather than a beep.
        s[i] = knock.Sine(hz) * Decay(t, 38) + 0.4f * partial.Sine(hz * 1.47f) * Decay(t, 60) +
               1.3f * click.Next(noise.Next()) * Decay(t, 110) +
               0.2f * thump.Sine(90.0f + 60.0f * Decay(t, 40)) * Decay(t, 30);
    }
    Saturate(s, 1.5f);
    Finish(s, 0.001f, 0.015f);
    return s;
}

// A crack, then a crumble of short grains of band-passed noise at random pitches over a low thud;
// each variant crumbles differently.
std::vector<float> Break(int variant) {
    constexpr float LENGTH = 0.35f;
    auto s = Buffer(LENGTH);
    Noise noise(0xC0FFEE11u + uint32_t(variant) * 104729u), pick(0x0B5EEDu + uint32_t(variant) * 31u);
    Biquad crack = Biquad::BandPass(1100.0f + 150.0f * float(variant % 3), 0.8f, RATE);
    Biquad grain = Biquad::BandPass(1000.0f, 1.4f, RATE), body = Biquad::BandPass(520.0f, 0.9f, RATE);
    Oscillator thud;
    float grainAge = 1.0f, grainLevel = 0.0f, grainRate = 100.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        // About 70 grains a second at the start, thinning out.
        if (pick.Next() * 0.5f + 0.5f < 70.0f / RATE * Decay(t, 4)) {
            grain.SetBandPass(pick.Range(700.0f, 2600.0f), 1.4f, RATE);
            grainAge = 0.0f;
            grainLevel = pick.Range(0.5f, 1.0f);
            grainRate = pick.Range(120.0f, 260.0f);
        }
        float n = noise.Next();
        float x = 1.2f * crack.Next(n) * Decay(t, 40) +
                  1.6f * grain.Next(n) * grainLevel * Decay(grainAge, grainRate) +
                  1.2f * body.Next(n) * Decay(t, 14) +
                  0.25f * thud.Sine(110.0f + 40.0f * Decay(t, 30)) * Decay(t, 18);
        grainAge += 1.0f / RATE;
        s[i] = x * Decay(t, 5);
    }
    Saturate(s, 2.5f);
    Finish(s, 0.002f, 0.04f);
    return s;
}

// B5 then E6, with a little third harmonic for brightness.
std::vector<float> Coin(int) {
    constexpr float STEP = 0.07f;
    auto s = Buffer(0.25f);
    Oscillator tone, third;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float hz = t < STEP ? 987.77f : 1318.51f;
        float env = t < STEP ? 1.0f : Decay(t - STEP, 10);
        s[i] = (tone.Sine(hz) + 0.33f * third.Sine(3.0f * hz)) * env;
    }
    Finish(s, 0.002f, 0.05f);
    return s;
}

/// Notes at their start times (seconds), each ringing out with `decay` per second.
std::vector<float> Chime(float seconds, const std::vector<std::pair<float, float>>& notes, float decay) {
    constexpr float ATTACK = 0.005f;
    auto s = Buffer(seconds);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float x = 0.0f;
        for (const auto& [start, hz] : notes) {
            float tn = t - start;
            if (tn < 0.0f) continue;
            x += Note(hz, tn) * std::min(1.0f, tn / ATTACK) * Decay(tn, decay);
        }
        s[i] = x;
    }
    return s;
}

// C5 E5 G5 C6 a tenth of a second apart, each ringing on under the next.
std::vector<float> LevelUp(int) {
    auto s = Chime(0.55f, {{0.0f, 523.25f}, {0.1f, 659.25f}, {0.2f, 783.99f}, {0.3f, 1046.5f}}, 6);
    Finish(s, 0.003f, 0.06f);
    return s;
}

// A rising run G4 C5 E5 G5, then the C major chord held with a sparkle above it.
std::vector<float> LevelComplete(int) {
    constexpr float CHORD = 0.36f;
    auto s = Chime(1.4f,
                   {{0.0f, 392.0f},
                    {0.09f, 523.25f},
                    {0.18f, 659.25f},
                    {0.27f, 783.99f},
                    {CHORD, 523.25f},
                    {CHORD, 659.25f},
                    {CHORD, 783.99f},
                    {CHORD, 1046.5f}},
                   3.2f);
    Oscillator sparkle;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i) - CHORD;
        if (t < 0.0f) continue;
        // A quick trill of two high notes, fading.
        float hz = std::fmod(t, 0.12f) < 0.06f ? 2093.0f : 2637.0f;
        s[i] += 0.25f * sparkle.Sine(hz) * Decay(t, 4) * std::min(1.0f, t / 0.02f);
    }
    Finish(s, 0.003f, 0.15f);
    return s;
}

// Band-limited noise that swells and fades, like a card sliding.
std::vector<float> Card(int) {
    constexpr float LENGTH = 0.15f;
    auto s = Buffer(LENGTH);
    Noise noise(0x00CA4D00u);
    Biquad band = Biquad::BandPass(1700.0f, 0.6f, RATE);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        float swell = std::sin(PI * t / LENGTH);
        s[i] = band.Next(noise.Next()) * swell * swell;
    }
    Finish(s, 0.005f, 0.02f);
    return s;
}

// A bright tick, short enough for rapid taps.
std::vector<float> Button(int) {
    auto s = Buffer(0.05f);
    Noise noise(0x0B077011u);
    Biquad click = Biquad::BandPass(3000.0f, 1.0f, RATE);
    Oscillator tone;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        s[i] = tone.Sine(1400.0f) * Decay(t, 80) + 0.5f * click.Next(noise.Next()) * Decay(t, 600);
    }
    Finish(s, 0.0005f, 0.01f);
    return s;
}

// The dice leaving its cell: a quick rising whoop with a breath of air, soft under the weapons.
std::vector<float> Hop(int) {
    auto s = Buffer(0.2f);
    Noise noise(0x0D1CEu);
    Biquad air = Biquad::BandPass(900.0f, 0.8f, RATE);
    Oscillator tone;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = TimeOf(i);
        air.SetBandPass(900.0f + 5000.0f * t, 0.8f, RATE);
        float rise = std::min(1.0f, t / 0.02f);
        s[i] =
            (tone.Sine(280.0f + 2200.0f * t) * Decay(t, 16) + 0.6f * air.Next(noise.Next()) * Decay(t, 12)) *
            rise;
    }
    Finish(s, 0.002f, 0.04f);
    return s;
}

struct Effect {
    const char* name;
    std::vector<float> (*make)(int variant);
    int variants;
    /// LUFS over the loudest LOUDNESS_WINDOW.
    float loudness;
};

// The weapons and impacts lead; coins sit just under the gun; the screens' sounds and the hop
// stay in the background.
constexpr Effect EFFECTS[] = {
    {Sound::MACHINEGUN, MachineGun, 1, -15.0f},
    {Sound::SAW, Saw, 1, -14.0f},
    {Sound::LASER, nullptr, 1, -15.0f},
    {Sound::ROCKET, Rocket, 1, -12.0f},
    {Sound::HIT, Hit, 3, -14.0f},
    {Sound::BREAK, Break, 3, -13.5f},
    {Sound::COIN, Coin, 1, -16.0f},
    {Sound::LEVEL_UP, LevelUp, 1, -12.0f},
    {Sound::CARD, Card, 1, -18.0f},
    {Sound::BUTTON, Button, 1, -17.0f},
    {Sound::HOP, Hop, 1, -18.0f},
    {Sound::LEVEL_COMPLETE, LevelComplete, 1, -11.0f},
};

const Effect* Find(const std::string& name) {
    for (const Effect& effect : EFFECTS)
        if (name == effect.name) return &effect;
    return nullptr;
}

/// Scales `s` to `target` LUFS, or less where its peak would pass PEAK.
void Balance(std::vector<float>& s, float target) {
    float loudness = SoundSynth::Loudness(s);
    if (loudness < -150.0f) return;
    float gain = std::pow(10.0f, (target - loudness) / 20.0f);
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    gain = std::min(gain, PEAK / peak);
    for (float& x : s) x *= gain;
}

}  // namespace

SoundClip SoundSynth::Make(const std::string& name, int variant) {
    const Effect* effect = Find(name);
    if (!effect) return {};
    SoundClip clip;
    if (effect->make)
        clip.Samples = effect->make(((variant % effect->variants) + effect->variants) % effect->variants);
    else
        clip = Laser();
    Balance(clip.Samples, effect->loudness);
    return clip;
}

int SoundSynth::Variants(const std::string& name) {
    const Effect* effect = Find(name);
    return effect ? effect->variants : 0;
}

float SoundSynth::TargetLoudness(const std::string& name) {
    const Effect* effect = Find(name);
    return effect ? effect->loudness : 0.0f;
}

const std::vector<std::string>& SoundSynth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Effect& effect : EFFECTS) all.emplace_back(effect.name);
        return all;
    }();
    return names;
}

float SoundSynth::Loudness(const std::vector<float>& samples) {
    KWeighting weighting(RATE);
    std::vector<double> squares(samples.size() + 1, 0.0);  // running sums of the weighted squares
    for (size_t i = 0; i < samples.size(); ++i) {
        double y = weighting.Next(samples[i]);
        squares[i + 1] = squares[i] + y * y;
    }
    const size_t window = std::min(samples.size(), size_t(LOUDNESS_WINDOW * RATE));
    if (window == 0) return -200.0f;
    double loudest = 0.0;
    for (size_t end = window; end <= samples.size(); end += 64)
        loudest = std::max(loudest, (squares[end] - squares[end - window]) / double(window));
    return loudest > 0.0 ? float(-0.691 + 10.0 * std::log10(loudest)) : -200.0f;
}

std::vector<int16_t> SoundSynth::ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

}  // namespace engine
