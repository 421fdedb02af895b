#include "engine/core/audio/SoundMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::SoundMixer;

constexpr float GAIN = SoundMixer::MASTER_GAIN;

std::vector<float> Mix(SoundMixer& mixer, size_t frames) {
    std::vector<float> out(frames, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(SoundMixerTest, VoicesAddUpScaledByVolumeAndEndWithTheirSamples) {
    SoundMixer mixer;
    std::vector<float> up{0.5f, 0.5f, 0.5f};
    std::vector<float> down{-0.25f};
    mixer.Start(up, 1.0f);
    mixer.Start(down, 0.5f);
    EXPECT_EQ(mixer.ActiveVoices(), 2);

    auto out = Mix(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], (0.5f - 0.125f) * GAIN);
    EXPECT_FLOAT_EQ(out[1], 0.5f * GAIN);
    EXPECT_EQ(mixer.ActiveVoices(down), 0);
    EXPECT_EQ(mixer.ActiveVoices(up), 1);

    // The rest of a voice, then silence, in one call.
    out = Mix(mixer, 3);
    EXPECT_EQ(out, (std::vector<float>{0.5f * GAIN, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(SoundMixerTest, VolumeAndTheSumStayInRange) {
    std::vector<float> loud(4, 1.0f);
    struct Case {
        float volume;
        float expected;
    };
    for (Case c :
         {Case{2.0f, GAIN}, Case{-1.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        SCOPED_TRACE(c.volume);
        SoundMixer mixer;
        mixer.Start(loud, c.volume);
        EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], c.expected);
    }
    SoundMixer mixer;
    std::vector<float> other(4, -1.0f);
    for (int i = 0; i < SoundMixer::MAX_SAME; ++i) mixer.Start(loud, 1.0f);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1.0f);
    mixer.StopAll();
    for (int i = 0; i < SoundMixer::MAX_SAME; ++i) mixer.Start(other, 1.0f);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], -1.0f);
}

TEST(SoundMixerTest, SpamOfOneEffectReplacesItsOwnOldestVoice) {
    SoundMixer mixer;
    std::vector<float> gun(100, 0.1f);
    std::vector<float> coin(1000, 0.2f);
    mixer.Start(coin, 1.0f);
    for (int i = 0; i < 10; ++i) {
        mixer.Start(gun, 1.0f);
        Mix(mixer, 10);  // each shot is 10 samples further on than the one after it
    }
    EXPECT_EQ(mixer.ActiveVoices(gun), SoundMixer::MAX_SAME);
    EXPECT_EQ(mixer.ActiveVoices(coin), 1);
    // The kept shots are the newest four, 60, 70, 80 and 90 samples short of their ends.
    Mix(mixer, 60);
    EXPECT_EQ(mixer.ActiveVoices(gun), 3);
    Mix(mixer, 30);
    EXPECT_EQ(mixer.ActiveVoices(gun), 0);
}

TEST(SoundMixerTest, AFullMixerReplacesItsOldestVoice) {
    SoundMixer mixer;
    std::vector<std::vector<float>> effects(SoundMixer::MAX_VOICES + 1, std::vector<float>(50, 0.01f));
    for (auto& effect : effects) mixer.Start(effect, 1.0f);
    EXPECT_EQ(mixer.ActiveVoices(), SoundMixer::MAX_VOICES);
    EXPECT_EQ(mixer.ActiveVoices(effects.front()), 0);
    EXPECT_EQ(mixer.ActiveVoices(effects.back()), 1);

    std::vector<float> empty;
    mixer.Start(empty, 1.0f);
    EXPECT_EQ(mixer.ActiveVoices(effects[1]), 1);
    mixer.StopAll();
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
