/*
 * Measures the synthesised effects instead of comparing them with stored audio: length, peak,
 * ends, spectrum, loudness, loop seam and conversion to 16 bits. Everything makes each variant
 * once and labels it with its name, a space and its number. Tests that need the effect itself cut
 * the label at the first space, so an effect's name must not contain one. The loudness test checks
 * both meters against a known tone before it relies on a reading.
 */
#include "engine/core/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/audio/Biquad.h"
#include "engine/core/audio/Sound.h"
#include "support/LoudnessMeter.h"

namespace {

using engine::Biquad;
using engine::Sound;
using engine::SoundClip;
using engine::SoundSynth;

constexpr float RATE = float(SoundSynth::SAMPLE_RATE);

// Zero for an empty vector. A NaN is passed over, because std::max keeps its first argument when
// the comparison fails.
float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

float Seconds(const std::vector<float>& s) {
    return float(s.size()) / RATE;
}

/// Every variant of every effect, named.
std::vector<std::pair<std::string, SoundClip>> Everything() {
    std::vector<std::pair<std::string, SoundClip>> all;
    for (const auto& name : SoundSynth::Names())
        for (int v = 0; v < SoundSynth::Variants(name); ++v)
            all.emplace_back(name + " " + std::to_string(v), SoundSynth::Make(name, v));
    return all;
}

TEST(SoundSynthTest, EveryEffectIsShortBoundedAudibleAndStartsAndEndsAtRest) {
    const char* effects[] = {Sound::MACHINEGUN, Sound::SAW,    Sound::LASER, Sound::ROCKET,
                             Sound::HIT,        Sound::BREAK,  Sound::COIN,  Sound::LEVEL_UP,
                             Sound::CARD,       Sound::BUTTON, Sound::HOP,   Sound::LEVEL_COMPLETE};
    // The list above is written by hand; the equal count, with at least one variant for each name,
    // makes a new effect fail here until it is added.
    ASSERT_EQ(SoundSynth::Names().size(), std::size(effects));
    for (const char* name : effects) EXPECT_GE(SoundSynth::Variants(name), 1) << name;
    EXPECT_EQ(SoundSynth::Variants(Sound::HIT), 3);
    EXPECT_EQ(SoundSynth::Variants(Sound::BREAK), 3);
    for (const auto& [name, clip] : Everything()) {
        SCOPED_TRACE(name);
        const auto& s = clip.Samples;
        ASSERT_FALSE(s.empty());
        EXPECT_GE(Seconds(s), 0.04f);
        EXPECT_LE(Seconds(s), 1.5f);
        // Has to be tested on its own, since Peak would not notice a NaN.
        for (float x : s) ASSERT_TRUE(std::isfinite(x));
        EXPECT_LE(Peak(s), 1.0f);
        EXPECT_GE(Peak(s), 0.05f);
        // A jump from or to silence would click; a held effect's end is its loop, faded by the mixer.
        EXPECT_LT(std::abs(s.front()), 1e-3f);
        // The first sample at rest is not enough: a steep rise right after it would click as well,
        // so the first ten are limited too.
        EXPECT_LT(Peak({s.begin(), s.begin() + 10}), 0.25f);
        if (!clip.Loops()) {
            EXPECT_LT(std::abs(s.back()), 1e-3f);
            EXPECT_LT(Peak({s.end() - 10, s.end()}), 0.25f);
        }
    }
    for (const char* name : {Sound::MACHINEGUN, Sound::HIT, Sound::BUTTON})
        EXPECT_LE(Seconds(SoundSynth::Make(name).Samples), 0.12f) << name << " repeats quickly";
}

TEST(SoundSynthTest, EffectsAndVariantsAreTheSameOnEveryCallAndDifferFromEachOther) {
    auto all = Everything();
    for (const auto& [name, clip] : all) {
        auto space = name.find(' ');
        // Takes the label apart again and makes the clip anew; the samples must be equal bit for
        // bit, so any noise in an effect has to come from a fixed seed.
        EXPECT_EQ(SoundSynth::Make(name.substr(0, space), std::stoi(name.substr(space + 1))).Samples,
                  clip.Samples)
            << name;
    }
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b) {
            const auto& x = all[a].second.Samples;
            const auto& y = all[b].second.Samples;
            // The shorter clip counts as silence past its end, so a difference in length adds to
            // the distance as well.
            size_t length = std::max(x.size(), y.size());
            double difference = 0.0;
            for (size_t i = 0; i < length; ++i) {
                float p = i < x.size() ? x[i] : 0.0f, q = i < y.size() ? y[i] : 0.0f;
                difference += (p - q) * (p - q);
            }
            // A mean square above 1e-4, which is an average difference of more than 0.01 of full
            // scale.
            EXPECT_GT(difference / double(length), 1e-4) << all[a].first << " sounds like " << all[b].first;
        }
    // Variants wrap around.
    EXPECT_EQ(SoundSynth::Make(Sound::HIT, 3).Samples, SoundSynth::Make(Sound::HIT, 0).Samples);
    // In C++ -1 % 3 is -1, so a plain remainder would index before the first variant; it must wrap
    // to 2.
    EXPECT_EQ(SoundSynth::Make(Sound::HIT, -1).Samples, SoundSynth::Make(Sound::HIT, 2).Samples);
}

TEST(SoundSynthTest, LittleEnergyLiesInTheTopOctavesAndImpactsHaveAMidrangeBody) {
    for (const auto& [name, clip] : Everything()) {
        SCOPED_TRACE(name);
        double top =
            testsupport::EnergyShare(clip.Samples, [] { return Biquad::HighPass(8000, 0.707f, RATE); });
        // At most 2% of the energy may lie above 8 kHz.
        EXPECT_LT(top, 0.02);
    }
    // What a phone speaker plays: 300 Hz to 4 kHz.
    auto midrange = [](const std::vector<float>& s) {
        double aboveLow = testsupport::EnergyShare(s, [] { return Biquad::HighPass(300, 0.707f, RATE); });
        double aboveHigh = testsupport::EnergyShare(s, [] { return Biquad::HighPass(4000, 0.707f, RATE); });
        // The share above 300 Hz also includes what lies above 4 kHz; subtracting that leaves the
        // band between.
        return aboveLow - aboveHigh;
    };
    for (const char* name : {Sound::HIT, Sound::BREAK, Sound::ROCKET, Sound::MACHINEGUN})
        for (int v = 0; v < SoundSynth::Variants(name); ++v)
            EXPECT_GT(midrange(SoundSynth::Make(name, v).Samples), 0.4) << name << " " << v;
}

TEST(SoundSynthTest, EffectsAreBalancedToTheirLoudnessWithTheImpactsAboveTheCoin) {
    // The meter's reference: a full-scale 997 Hz tone reads -3.01 LUFS.
    std::vector<float> tone(44100);
    // A full-scale sine has a mean square of 1/2, and 10 * log10(1/2) is -3.01. At 997 Hz the
    // meter's weighting and its fixed offset cancel out.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = std::sin(2 * 3.14159265f * 997.0f * float(i) / RATE);
    EXPECT_NEAR(SoundSynth::Loudness(tone), -3.01f, 0.1f);
    EXPECT_NEAR(testsupport::IntegratedLoudness(tone, RATE), -3.01, 0.1);
    // The logarithm of zero energy must come out as a very low reading and not as NaN, which would
    // fail this comparison.
    EXPECT_LT(SoundSynth::Loudness(std::vector<float>(1000, 0.0f)), -150);

    for (const auto& [name, clip] : Everything()) {
        SCOPED_TRACE(name);
        float target = SoundSynth::TargetLoudness(name.substr(0, name.find(' ')));
        float loudness = SoundSynth::Loudness(clip.Samples);
        // At its target, or under it where the peak would have passed full scale.
        EXPECT_LE(loudness, target + 0.1f);
        // Being too quiet is allowed only when the peak left no room for more gain, so such a clip
        // has to come close to full scale.
        if (loudness < target - 0.1f) {
            EXPECT_GT(Peak(clip.Samples), 0.9f);
        }
    }
    float coin = SoundSynth::Loudness(SoundSynth::Make(Sound::COIN).Samples);
    for (const char* louder : {Sound::MACHINEGUN, Sound::HIT, Sound::BREAK, Sound::ROCKET})
        EXPECT_GT(SoundSynth::Loudness(SoundSynth::Make(louder).Samples), coin) << louder;
}

TEST(SoundSynthTest, TheLaserHoldsItsHumAndTheRestPlayOnce) {
    for (const auto& name : SoundSynth::Names()) {
        SoundClip clip = SoundSynth::Make(name);
        // Only the laser may loop: the mixer repeats a looping clip for its hold, so another
        // effect with loop points would drone on instead of ending.
        EXPECT_EQ(clip.Loops(), name == Sound::LASER) << name;
    }
    SoundClip laser = SoundSynth::Make(Sound::LASER);
    const auto& s = laser.Samples;
    // The seam: from the held part's last sample back to its first is a step like any other.
    float biggestStep = 0;
    // Starts one past LoopStart so that both samples of each step lie in the held part; the
    // lead-in may change faster and would loosen the bound.
    for (size_t i = laser.LoopStart + 1; i < laser.LoopEnd; ++i)
        biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s[laser.LoopStart] - s[laser.LoopEnd - 1]), biggestStep * 1.1f);
}

TEST(SoundSynthTest, UnknownNamesMakeNothing) {
    // An unknown name gives an empty clip and a variant count of zero, so a caller that reduces a
    // variant by the count must rule out zero first.
    EXPECT_TRUE(SoundSynth::Make("").Empty());
    EXPECT_TRUE(SoundSynth::Make("Coin").Empty());
    EXPECT_EQ(SoundSynth::Variants("Coin"), 0);
}

TEST(SoundSynthTest, SixteenBitSamplesSpanTheRangeAndClipBeyondIt) {
    auto pcm = SoundSynth::ToPcm16({0.0f, 1.0f, -1.0f, 0.5f, 3.0f, -3.0f});
    // The scale is 32767 on both sides, so -1 gives -32767 and -32768 is not used. 0.5 * 32767 =
    // 16383.5 rounds to 16384, and 3 is limited to 1 before the conversion, since it would
    // overflow 16 bits.
    EXPECT_EQ(pcm, (std::vector<int16_t>{0, 32767, -32767, 16384, 32767, -32767}));
}

}  // namespace
