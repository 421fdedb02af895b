#include "engine/core/audio/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/storage/SettingsStore.h"
#include "support/StoreFixture.h"

namespace {

using engine::Sound;

/// What the backend was asked, kept by the test while the facade owns the backend.
struct BackendLog {
    std::vector<std::pair<std::string, float>> plays;
    std::vector<bool> pauses;
    int stops = 0;
};

class FakeBackend : public engine::ISoundBackend {
  public:
    explicit FakeBackend(std::shared_ptr<BackendLog> log) : _log(std::move(log)) {}
    void Play(const std::string& name, float volume) override { _log->plays.emplace_back(name, volume); }
    void SetPaused(bool paused) override { _log->pauses.push_back(paused); }
    void StopAll() override { ++_log->stops; }

  private:
    std::shared_ptr<BackendLog> _log;
};

/// The facade is process-wide: every test starts and leaves it unmuted, unpaused, without a backend.
class SoundTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Clear();
    }
    void TearDown() override {
        Clear();
        StoreFixture::TearDown();
    }
    static void Clear() {
        Sound::SetBackend(nullptr);
        Sound::SetMuted(false);
        Sound::SetPaused(false);
        Sound::ResetCounts();
    }
    std::shared_ptr<BackendLog> Install() {
        auto log = std::make_shared<BackendLog>();
        Sound::SetBackend(std::make_unique<FakeBackend>(log));
        return log;
    }
};

TEST_F(SoundTest, WithoutABackendRequestsAreOnlyCountedAndSilencedOnesAreNot) {
    EXPECT_FALSE(Sound::HasBackend());
    Sound::Play(Sound::COIN);
    Sound::Play(Sound::COIN, 0.2f);
    Sound::Play(Sound::HIT);
    Sound::SetMuted(true);
    Sound::Play(Sound::COIN);
    Sound::SetMuted(false);
    Sound::SetPaused(true);
    Sound::Play(Sound::COIN);
    Sound::SetPaused(false);

    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), 2);
    EXPECT_EQ(Sound::PlayedCount(Sound::HIT), 1);
    EXPECT_EQ(Sound::PlayedCount(Sound::LASER), 0);
    Sound::ResetCounts();
    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), 0);
}

TEST_F(SoundTest, TheBackendGetsEachNameWithItsVolumeClampedToOneAndZero) {
    auto log = Install();
    EXPECT_TRUE(Sound::HasBackend());
    Sound::Play(Sound::LASER);
    Sound::Play(Sound::SAW, 0.25f);
    Sound::Play(Sound::ROCKET, 4.0f);
    Sound::Play(Sound::BREAK, -1.0f);
    Sound::Play(Sound::CARD, std::nanf(""));
    using Played = std::pair<std::string, float>;
    EXPECT_EQ(log->plays,
              (std::vector<Played>{
                  {"laser", 1.0f}, {"saw", 0.25f}, {"rocket", 1.0f}, {"break", 0.0f}, {"card", 0.0f}}));
}

TEST_F(SoundTest, MutedOrPausedPlaysNothingAndMutingCutsWhatPlays) {
    auto log = Install();
    Sound::SetMuted(true);
    EXPECT_TRUE(Sound::IsMuted());
    EXPECT_EQ(log->stops, 1);
    Sound::Play(Sound::BUTTON);
    Sound::SetMuted(false);
    Sound::SetPaused(true);
    Sound::SetPaused(true);
    EXPECT_TRUE(Sound::IsPaused());
    Sound::Play(Sound::BUTTON);
    Sound::SetPaused(false);
    Sound::Play(Sound::COIN);

    EXPECT_EQ(log->plays.size(), 1u);
    EXPECT_EQ(log->plays[0].first, "coin");
    // The new backend learnt the state first; repeated calls are passed on once.
    EXPECT_EQ(log->pauses, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log->stops, 1);
}

TEST_F(SoundTest, ABackendInstalledWhilePausedStartsPausedAndRemovingItKeepsCounting) {
    Sound::SetPaused(true);
    auto log = Install();
    EXPECT_EQ(log->pauses, (std::vector<bool>{true}));
    Sound::SetPaused(false);
    Sound::SetBackend(nullptr);
    Sound::Play(Sound::HIT);
    EXPECT_TRUE(log->plays.empty());
    EXPECT_EQ(Sound::PlayedCount(Sound::HIT), 1);
}

TEST_F(SoundTest, TheMutedChoiceIsStoredAndReadBack) {
    Sound::LoadMuted();
    EXPECT_FALSE(Sound::IsMuted());  // nothing stored yet

    EXPECT_TRUE(Sound::SaveMuted(true));
    EXPECT_EQ(engine::SettingsStore::GetInt(Sound::MUTED_KEY), 1);
    Sound::SetMuted(false);
    Sound::LoadMuted();
    EXPECT_TRUE(Sound::IsMuted());

    EXPECT_TRUE(Sound::SaveMuted(false));
    EXPECT_FALSE(Sound::IsMuted());
    EXPECT_EQ(engine::SettingsStore::GetInt(Sound::MUTED_KEY, -1), 0);

    ASSERT_TRUE(engine::SettingsStore::SetInt(Sound::MUTED_KEY, 7));  // any other value still mutes
    Sound::LoadMuted();
    EXPECT_TRUE(Sound::IsMuted());
}

}  // namespace
