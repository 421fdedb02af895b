/*
 * Plays small hand-made clips through the mixer and checks the samples that come out. Output lags
 * the voices by LATENCY samples, so expected positions are counted from LATE, and levels below the
 * limiter's threshold are the clip's level times the volume times MASTER_GAIN. Voices are started
 * or stopped between calls to Mix, and each call carries on where the last one ended. ActiveVoices
 * counts voices still playing, while SoundingVoices also includes those fading out.
 */
#include "engine/core/audio/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using engine::SoundClip;
using engine::SoundMixer;
using engine::VoiceStart;

constexpr float GAIN = SoundMixer::MASTER_GAIN;
constexpr size_t LATE = SoundMixer::LATENCY;

// The loop points keep their defaults, so such a clip plays once and ends with its samples.
SoundClip Clip(std::vector<float> samples) {
    SoundClip clip;
    clip.Samples = std::move(samples);
    return clip;
}

VoiceStart At(float volume, size_t delay = 0, float pitch = 1) {
    VoiceStart start;
    start.Volume = volume;
    start.Delay = delay;
    start.Pitch = pitch;
    return start;
}

std::vector<float> Mix(SoundMixer& mixer, size_t frames) {
    // Filled with a value no mix can reach, so a Mix that added to the buffer or left samples
    // unwritten would show up at once.
    std::vector<float> out(frames, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

/// Index of the first sample louder than `level`; the size when there is none.
size_t FirstAbove(const std::vector<float>& s, float level) {
    return size_t(std::find_if(s.begin(), s.end(), [&](float x) { return std::abs(x) > level; }) - s.begin());
}

TEST(SoundMixerTest, QuietVoicesAddUpScaledByVolumeAndEndWithTheirSamples) {
    SoundMixer mixer;
    SoundClip up = Clip({0.2f, 0.2f, 0.2f});
    SoundClip down = Clip({-0.1f});
    mixer.Start(up, At(1.0f));
    mixer.Start(down, At(0.5f));
    EXPECT_EQ(mixer.ActiveVoices(), 2);

    // Heard after the limiter's look-ahead, unchanged below its threshold.
    auto out = Mix(mixer, LATE + 4);
    EXPECT_EQ(out[LATE - 1], 0.0f);
    // Both voices sound on the first sample: 1.0 * 0.2 + 0.5 * -0.1 = 0.15 before the gain. The
    // second clip has only that one sample, so the first goes on alone at 0.2.
    EXPECT_FLOAT_EQ(out[LATE], (0.2f - 0.05f) * GAIN);
    EXPECT_FLOAT_EQ(out[LATE + 1], 0.2f * GAIN);
    EXPECT_FLOAT_EQ(out[LATE + 2], 0.2f * GAIN);
    EXPECT_EQ(out[LATE + 3], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    EXPECT_EQ(mixer.SoundingVoices(), 0);
}

TEST(SoundMixerTest, AStartSoundsOnItsOwnSampleWhereverItFallsInAChunk) {
    constexpr size_t CHUNK = 1024;
    // The first, second, a middle and the last sample of a chunk, then 1024 + 300 = 1324, which
    // falls in the second chunk and so must be carried over from one Mix to the next.
    for (size_t delay : {size_t(0), size_t(1), size_t(517), CHUNK - 1, CHUNK + 300}) {
        SCOPED_TRACE(delay);
        SoundMixer mixer;
        SoundClip click = Clip(std::vector<float>(8, 0.3f));
        mixer.Start(click, At(1, delay));
        std::vector<float> heard;
        for (int chunk = 0; chunk < 3; ++chunk) {
            auto out = Mix(mixer, CHUNK);
            heard.insert(heard.end(), out.begin(), out.end());
        }
        EXPECT_EQ(FirstAbove(heard, 0.01f), delay + LATE);
    }
}

TEST(SoundMixerTest, PitchChangesTheRateAndTheLengthAndVolumeAndPitchStayInRange) {
    struct Case {
        float pitch, volume;
        size_t heardFor;  // samples the 100-sample clip sounds
        float level;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // At pitch 2 the 100 samples last 50, at 0.5 they last 200. Pitch 10 still gives 25, a rate
    // capped at 4, and a NaN pitch plays as 1. Volume 2 is held to 1, while negative and NaN
    // volumes are silent.
    for (Case c :
         {Case{1, 1, 100, 0.2f}, Case{2, 1, 50, 0.2f}, Case{0.5f, 1, 200, 0.2f}, Case{10, 1, 25, 0.2f},
          Case{nan, 1, 100, 0.2f}, Case{1, 2, 100, 0.2f}, Case{1, -1, 0, 0}, Case{1, nan, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " volume " << c.volume);
        SoundMixer mixer;
        SoundClip flat = Clip(std::vector<float>(100, 0.2f));
        mixer.Start(flat, At(c.volume, 0, c.pitch));
        auto out = Mix(mixer, LATE + 300);
        // Counting non-zero samples gives the length only because the clip is flat and the mixer
        // puts out exact zeros when nothing sounds.
        size_t sounding = size_t(std::count_if(out.begin(), out.end(), [](float x) { return x != 0; }));
        EXPECT_EQ(sounding, c.level > 0 ? c.heardFor : 0);
        // Ten samples in is still inside the shortest case, which sounds for 25.
        EXPECT_FLOAT_EQ(out[LATE + 10], c.level * GAIN);
    }
}

TEST(SoundMixerTest, NoSumEverReachesFullScaleAndQuietOnesPassUnchanged) {
    // Sixteen voices of a full-scale tone would add up to 8 times full scale after the master gain.
    SoundMixer mixer;
    std::vector<float> tone(44100);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::sin(2 * 3.14159265f * 220.0f * float(i) / 44100.0f);
    // One clip object per voice: voices of the same clip are limited to MAX_SAME, so sharing one
    // would replace most of them and never load the limiter fully.
    std::vector<SoundClip> clips(SoundMixer::MAX_VOICES, Clip(tone));
    for (const auto& clip : clips) mixer.Start(clip, At(1));
    auto out = Mix(mixer, 44100);
    float peak = 0;
    for (float x : out) peak = std::max(peak, std::abs(x));
    EXPECT_LT(peak, SoundMixer::CEILING);
    // Held near the threshold once the limiter has caught the first peaks.
    float late = 0;
    for (size_t i = 22050; i < out.size(); ++i) late = std::max(late, std::abs(out[i]));
    EXPECT_NEAR(late, SoundMixer::THRESHOLD, 0.05f);

    // Well after the loud part the gain is back at one.
    SoundClip quiet = Clip(std::vector<float>(1000, 0.1f));
    // The tone was 44100 samples long and has been played to its end, so these two seconds are
    // almost all silence in which the limiter can recover.
    Mix(mixer, 44100 * 2);
    mixer.Start(quiet, At(1));
    EXPECT_NEAR(Mix(mixer, LATE + 500)[LATE + 400], 0.1f * GAIN, 1e-3f);
}

TEST(SoundMixerTest, AReplacedOrStoppedVoiceFadesInsteadOfStoppingMidWave) {
    struct Case {
        const char* what;
        size_t fade;
    };
    for (Case c : {Case{"replaced by a fifth of its kind", SoundMixer::STEAL_FADE},
                   Case{"stopped", SoundMixer::STOP_FADE}, Case{"all stopped", SoundMixer::STOP_FADE}}) {
        SCOPED_TRACE(c.what);
        SoundMixer mixer;
        SoundClip gun = Clip(std::vector<float>(20000, 0.2f));
        VoiceStart first = At(1);
        // The id is what Stop looks for below.
        first.Id = 7;
        mixer.Start(gun, first);
        // Runs past the latency so that the output is already at full level when the fade begins.
        Mix(mixer, LATE + 100);
        if (c.fade == SoundMixer::STEAL_FADE) {
            // Silent voices fill the places left for this clip, so whatever is heard afterwards
            // comes from the first voice alone.
            for (int i = 0; i < SoundMixer::MAX_SAME - 1; ++i) mixer.Start(gun, At(0));
            mixer.Start(gun, At(0));  // the fifth replaces the first, the only one heard
            EXPECT_EQ(mixer.ActiveVoices(gun), SoundMixer::MAX_SAME);
            // The replaced voice no longer counts as active but sounds until its fade is over,
            // hence one more than the limit.
            EXPECT_EQ(mixer.SoundingVoices(), SoundMixer::MAX_SAME + 1);
        } else if (std::string(c.what) == "stopped") {
            mixer.Stop(99);
            mixer.Stop(7);
        } else {
            mixer.StopAll();
        }
        auto out = Mix(mixer, LATE + c.fade + 10);
        // From full level to nothing in even steps.
        float biggestStep = 0;
        for (size_t i = 1; i < out.size(); ++i)
            biggestStep = std::max(biggestStep, std::abs(out[i] - out[i - 1]));
        // An even fade steps by 0.2 * GAIN / fade each sample; the bound allows twice that, while
        // a hard stop would jump by the full 0.2 * GAIN.
        EXPECT_LT(biggestStep, 0.2f * GAIN * 2 / float(c.fade));
        // Full until the stop is heard, silent once the fade has run.
        EXPECT_FLOAT_EQ(out[LATE - 1], 0.2f * GAIN);
        // The last nine samples of the mix; FirstAbove returning the size means that none of them
        // is other than zero.
        std::vector<float> after(out.begin() + long(LATE + c.fade + 1), out.end());
        EXPECT_EQ(FirstAbove(after, 0), after.size());
    }
}

TEST(SoundMixerTest, AFullMixerReplacesItsOldestVoiceAndAStartNotYetDueIsDroppedAtOnce) {
    SoundMixer mixer;
    // One clip more than there are voices. They all hold the same samples, so the counts below
    // show that voices are told apart by clip object and not by content.
    std::vector<SoundClip> effects(SoundMixer::MAX_VOICES + 1, Clip(std::vector<float>(5000, 0.01f)));
    for (auto& effect : effects) mixer.Start(effect, At(1));
    EXPECT_EQ(mixer.ActiveVoices(), SoundMixer::MAX_VOICES);
    EXPECT_EQ(mixer.ActiveVoices(effects.front()), 0);
    EXPECT_EQ(mixer.ActiveVoices(effects.back()), 1);

    SoundClip empty;
    mixer.Start(empty, At(1));
    // An empty clip must not take a voice: if it did, this one, now the oldest, would have been
    // replaced.
    EXPECT_EQ(mixer.ActiveVoices(effects[1]), 1);

    SoundClip later = Clip(std::vector<float>(10, 0.5f));
    mixer.StopAll();
    mixer.Start(later, At(1, 5000));
    mixer.StopAll();
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    // Long enough for the stopped voices to fade. The delayed one had played nothing, so it has
    // nothing to fade and must not linger until its start comes due.
    Mix(mixer, SoundMixer::STOP_FADE + 1);
    EXPECT_EQ(mixer.SoundingVoices(), 0);
}

TEST(SoundMixerTest, AHeldClipRepeatsItsHeldPartSeamlesslyForItsHoldThenFades) {
    // A lead-in, then one whole period of a sine as the held part.
    constexpr size_t LEAD = 50, PERIOD = 200;
    SoundClip clip;
    for (size_t i = 0; i < LEAD; ++i) clip.Samples.push_back(0);
    for (size_t i = 0; i < PERIOD; ++i)
        clip.Samples.push_back(0.3f * std::sin(2 * 3.14159265f * float(i) / PERIOD));
    clip.LoopStart = LEAD;
    // LoopEnd is one past the last held sample, here 250, the clip's size. The sine's next value
    // would be its first again, so the jump back is smooth.
    clip.LoopEnd = LEAD + PERIOD;
    ASSERT_TRUE(clip.Loops());

    SoundMixer mixer;
    VoiceStart start = At(1);
    start.Hold = 3000;
    mixer.Start(clip, start);
    // The hold is counted from the voice's start, lead-in included, and the fade follows it; ten
    // samples more show that the voice has gone.
    auto out = Mix(mixer, LATE + 3000 + SoundMixer::HELD_FADE + 10);
    // The sine's steepest step is 0.3 · 2π / 200 ≈ 0.0094 (times the gain); a seam would jump.
    float biggestStep = 0;
    for (size_t i = LATE + 1; i < out.size(); ++i)
        biggestStep = std::max(biggestStep, std::abs(out[i] - out[i - 1]));
    EXPECT_LT(biggestStep, 0.0095f * GAIN);
    // Still at full level at the end of the hold, gone after the fade.
    float atHoldEnd = 0;
    // A window of one whole period is sure to contain the sine's peak, wherever in the wave the
    // hold ends.
    for (size_t i = LATE + 3000 - PERIOD; i < LATE + 3000; ++i)
        atHoldEnd = std::max(atHoldEnd, std::abs(out[i]));
    EXPECT_NEAR(atHoldEnd, 0.3f * GAIN, 0.01f);
    EXPECT_EQ(mixer.SoundingVoices(), 0);

    // Without a hold it holds for the default second.
    mixer.Start(clip, At(1));
    // The two calls stop 100 samples before and 100 samples after the default hold.
    Mix(mixer, SoundMixer::DEFAULT_HOLD - 100);
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    Mix(mixer, 200);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

}  // namespace
