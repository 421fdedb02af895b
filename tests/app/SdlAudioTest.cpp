/*
 * Checks the SDL sound backend in three ways: through its own voice counts, through the Sound
 * facade, and through the arithmetic that places a start inside a chunk. The fixture saves the
 * SDL_AUDIODRIVER variable, lets a test override it before any device opens, and puts it back
 * afterwards. Tests that play sound use SDL's dummy driver, so mixing runs without hardware, and
 * they poll the voice counts until the audio thread has caught up.
 */
#include "engine/platform/SdlAudio.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/core/audio/Sound.h"
#include "support/EngineFixture.h"

namespace {

using engine::SdlAudio;
using engine::Sound;

/// Chooses the audio driver for the test and leaves the facade unpaused, unmuted and without a
/// backend.
class SdlAudioTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string because a later setenv may invalidate the pointer getenv returned;
        // nullopt records that the variable was unset, so TearDown removes it instead of setting
        // it empty.
        _oldDriver = old ? std::optional<std::string>(old) : std::nullopt;
        Reset();
    }
    void TearDown() override {
        Reset();
        if (_oldDriver)
            setenv("SDL_AUDIODRIVER", _oldDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        EngineFixture::TearDown();
    }
    static void Reset() {
        Sound::SetBackend(nullptr);
        Sound::SetPaused(false);
        Sound::SetMuted(false);
    }
    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

  private:
    std::optional<std::string> _oldDriver;
};

engine::SoundRequest Request(const char* name, float volume = 1.0f) {
    engine::SoundRequest request;
    request.Name = name;
    request.Volume = volume;
    return request;
}

/// Waits for the audio thread to mix until `done`; the generous bound only keeps a broken device
/// from hanging the test.
template <class Done>
void WaitFor(Done done) {
    // Sleeps in 5 ms steps, up to 10000 ms in total. Running out of time returns without failing,
    // so callers check the condition again afterwards.
    for (int waited = 0; !done() && waited < 10000; waited += 5) SDL_Delay(5);
}

TEST_F(SdlAudioTest, TheDeviceOpensOnTheFirstEffectAndItsCallbackMixesThePlayedVoices) {
    UseDriver("dummy");
    SdlAudio audio;
    EXPECT_FALSE(audio.IsOpen());
    audio.Play(Request(Sound::LEVEL_UP));
    ASSERT_TRUE(audio.IsOpen()) << (problems.empty() ? "" : problems.front());
    EXPECT_FALSE(audio.Failed());
    for (int i = 0; i < 20; ++i) audio.Play(Request(Sound::MACHINEGUN, 0.5f));
    // One level-up voice plus at most MAX_SAME of the twenty machine-gun requests; fewer may
    // remain if some have already ended.
    EXPECT_LE(audio.ActiveVoices(), 1 + engine::SoundMixer::MAX_SAME);
    WaitFor([&] { return audio.SoundingVoices() == 0; });
    EXPECT_EQ(audio.SoundingVoices(), 0);
    EXPECT_TRUE(problems.empty());
}

TEST_F(SdlAudioTest, PausingOrStoppingFadesOutWhatPlaysAndNothingComesBack) {
    UseDriver("dummy");
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "paused" : "stopped");
        SdlAudio audio;
        engine::SoundRequest held = Request(Sound::LASER);
        held.Hold = 30;  // far longer than the test waits
        audio.Play(held);
        ASSERT_EQ(audio.ActiveVoices(), 1);
        if (pause)
            audio.SetPaused(true);
        else
            audio.StopAll();
        // The active count drops at once, while the sounding count reaches zero only after the
        // audio thread has mixed the fade, hence the wait below.
        EXPECT_EQ(audio.ActiveVoices(), 0);
        WaitFor([&] { return audio.SoundingVoices() == 0; });
        EXPECT_EQ(audio.SoundingVoices(), 0);
        audio.SetPaused(false);
        EXPECT_EQ(audio.SoundingVoices(), 0);
    }
}

TEST(SdlAudioStartTest, AStartLandsAsFarIntoTheNextChunkAsItCameAfterTheLastMix) {
    constexpr uint64_t HZ = 1000000;  // counter ticks a second
    struct Case {
        uint64_t lastMix, now;
        size_t offset;
    };
    const Case cases[] = {
        {0, 5000, 0},                                // nothing mixed yet
        {1000, 1000, 0},                             // at the mix
        {1000, 1000 + 10000, 441},                   // 10 ms later
        {1000, 1000 + 23000, 1014},                  // just inside the chunk
        {1000, 1000 + 500000, SdlAudio::CHUNK - 1},  // a stalled callback: the chunk's last sample
        {2000, 1000, 0},                             // a clock read before the mix
    };
    // At 1000000 ticks a second, 10000 ticks are 10 ms, or 441 samples at 44100 Hz; 23000 ticks
    // give 1014.3, cut to 1014. A clock read before the mix must give 0, though the unsigned
    // difference would wrap to a huge number.
    for (const Case& c : cases) EXPECT_EQ(SdlAudio::StartOffset(c.lastMix, c.now, HZ), c.offset) << c.now;
}

TEST_F(SdlAudioTest, AnUnknownEffectIsReportedOnceAndPlaysNothing) {
    UseDriver("dummy");
    SdlAudio audio;
    audio.Play(Request("whistle"));
    audio.Play(Request("whistle"));
    EXPECT_EQ(audio.ActiveVoices(), 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("whistle"), std::string::npos);
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceTheGameGoesOnSilentlyAfterOneLine) {
    UseDriver("no-such-driver");
    Sound::SetBackend(std::make_unique<SdlAudio>());
    for (int i = 0; i < 3; ++i) {
        Sound::Play(Sound::COIN);
        Sound::Play(Sound::ROCKET);
    }
    Sound::SetPaused(true);
    Sound::SetMuted(true);
    // Six plays, a pause and a mute leave one report. The count is taken before the second
    // SdlAudio below makes its own attempt to open.
    EXPECT_EQ(problems.size(), 1u);

    SdlAudio audio;
    EXPECT_FALSE(audio.Open());
    EXPECT_TRUE(audio.Failed());
    EXPECT_FALSE(audio.Open());  // tried once only
    audio.Play(Request(Sound::HIT));
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

}  // namespace
