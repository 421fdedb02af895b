#include "engine/core/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/audio/Sound.h"

namespace {

using engine::Sound;
using engine::SoundSynth;

constexpr float RATE = float(SoundSynth::SAMPLE_RATE);

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

float Seconds(const std::vector<float>& s) {
    return float(s.size()) / RATE;
}

TEST(SoundSynthTest, EveryGameEffectIsShortBoundedAudibleAndStartsAndEndsAtRest) {
    const char* effects[] = {Sound::MACHINEGUN, Sound::SAW,  Sound::LASER,    Sound::ROCKET, Sound::HIT,
                             Sound::BREAK,      Sound::COIN, Sound::LEVEL_UP, Sound::CARD,   Sound::BUTTON};
    ASSERT_EQ(SoundSynth::Names().size(), std::size(effects));
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        auto s = SoundSynth::Make(name);
        ASSERT_FALSE(s.empty());
        EXPECT_GE(Seconds(s), 0.04f);
        EXPECT_LE(Seconds(s), 0.6f);
        for (float x : s) ASSERT_TRUE(std::isfinite(x));
        EXPECT_LE(Peak(s), 1.0f);
        EXPECT_GE(Peak(s), 0.3f);
        // A jump from or to silence would click.
        EXPECT_LT(std::abs(s.front()), 1e-3f);
        EXPECT_LT(std::abs(s.back()), 1e-3f);
        EXPECT_LT(Peak({s.begin(), s.begin() + 10}), 0.25f);
        EXPECT_LT(Peak({s.end() - 10, s.end()}), 0.25f);
    }
}

TEST(SoundSynthTest, EffectsThatRepeatQuicklyAreTheShortOnes) {
    for (const char* name : {Sound::MACHINEGUN, Sound::HIT, Sound::BUTTON}) {
        SCOPED_TRACE(name);
        EXPECT_LE(Seconds(SoundSynth::Make(name)), 0.12f);
    }
}

TEST(SoundSynthTest, EffectsAreTheSameOnEveryCallAndDifferFromEachOther) {
    const auto& names = SoundSynth::Names();
    std::vector<std::vector<float>> made;
    for (const auto& name : names) {
        made.push_back(SoundSynth::Make(name));
        EXPECT_EQ(SoundSynth::Make(name), made.back()) << name;
    }
    for (size_t a = 0; a < made.size(); ++a) {
        for (size_t b = a + 1; b < made.size(); ++b) {
            size_t length = std::max(made[a].size(), made[b].size());
            double difference = 0.0;
            for (size_t i = 0; i < length; ++i) {
                float x = i < made[a].size() ? made[a][i] : 0.0f;
                float y = i < made[b].size() ? made[b][i] : 0.0f;
                difference += (x - y) * (x - y);
            }
            EXPECT_GT(difference / double(length), 1e-3) << names[a] << " sounds like " << names[b];
        }
    }
}

TEST(SoundSynthTest, UnknownNamesMakeNothing) {
    EXPECT_TRUE(SoundSynth::Make("").empty());
    EXPECT_TRUE(SoundSynth::Make("Coin").empty());
}

TEST(SoundSynthTest, SixteenBitSamplesSpanTheRangeAndClipBeyondIt) {
    auto pcm = SoundSynth::ToPcm16({0.0f, 1.0f, -1.0f, 0.5f, 3.0f, -3.0f});
    EXPECT_EQ(pcm, (std::vector<int16_t>{0, 32767, -32767, 16384, 32767, -32767}));
    auto coin = SoundSynth::ToPcm16(SoundSynth::Make(Sound::COIN));
    EXPECT_GT(*std::max_element(coin.begin(), coin.end()), 20000);
}

}  // namespace
