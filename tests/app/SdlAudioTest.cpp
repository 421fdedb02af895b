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

TEST_F(SdlAudioTest, TheDeviceOpensOnTheFirstEffectAndItsCallbackMixesThePlayedVoices) {
    UseDriver("dummy");
    SdlAudio audio;
    EXPECT_FALSE(audio.IsOpen());
    audio.SetPaused(true);
    audio.Play(Sound::LEVEL_UP, 1.0f);
    ASSERT_TRUE(audio.IsOpen()) << (problems.empty() ? "" : problems.front());
    EXPECT_FALSE(audio.Failed());
    // Paused, the device takes nothing from the mixer.
    EXPECT_EQ(audio.ActiveVoices(), 1);
    for (int i = 0; i < 20; ++i) audio.Play(Sound::MACHINEGUN, 0.5f);
    EXPECT_EQ(audio.ActiveVoices(), 1 + engine::SoundMixer::MAX_SAME);
    audio.StopAll();
    EXPECT_EQ(audio.ActiveVoices(), 0);

    audio.SetPaused(false);
    audio.Play(Sound::BUTTON, 1.0f);
    // The callback runs on SDL's audio thread; the generous bound only keeps a broken device
    // from hanging the test.
    for (int waited = 0; audio.ActiveVoices() > 0 && waited < 10000; waited += 5) SDL_Delay(5);
    EXPECT_EQ(audio.ActiveVoices(), 0);
    EXPECT_TRUE(problems.empty());
}

TEST_F(SdlAudioTest, AnUnknownEffectIsReportedOnceAndPlaysNothing) {
    UseDriver("dummy");
    SdlAudio audio;
    audio.SetPaused(true);
    audio.Play("whistle", 1.0f);
    audio.Play("whistle", 1.0f);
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
    EXPECT_EQ(problems.size(), 1u);

    SdlAudio audio;
    EXPECT_FALSE(audio.Open());
    EXPECT_TRUE(audio.Failed());
    EXPECT_FALSE(audio.Open());  // tried once only
    audio.Play(Sound::HIT, 1.0f);
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

}  // namespace
