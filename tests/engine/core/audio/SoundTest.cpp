/*
 * Exercises the process-wide sound facade through a fake backend that copies its calls into a log
 * shared with the test. A test usually installs the fake, calls the facade, and then reads from
 * the log what came through; the facade's own counters cover requests that reach no backend. Mute,
 * pause, backend and counts are static state, so the fixture clears them before and after each
 * test. Step ends a frame, which matters because coins requested within one frame are spread out
 * in time.
 */
#include "engine/core/audio/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/audio/SoundSynth.h"
#include "engine/core/storage/SettingsStore.h"
#include "support/StoreFixture.h"

namespace {

using engine::Sound;
using engine::SoundRequest;

/// What the backend was asked, kept by the test while the facade owns the backend.
struct BackendLog {
    // Kept in call order, so an index here matches the order of the requests that got through.
    std::vector<SoundRequest> plays;
    std::vector<uint32_t> stops;
    std::vector<bool> pauses;
    int stopAlls = 0;
};

// Records calls and plays nothing. The log is held by shared pointer because the facade destroys
// the backend when it is replaced or removed, while the test still reads the log afterwards.
class FakeBackend : public engine::ISoundBackend {
  public:
    explicit FakeBackend(std::shared_ptr<BackendLog> log) : _log(std::move(log)) {}
    void Play(const SoundRequest& request) override { _log->plays.push_back(request); }
    void Stop(uint32_t voice) override { _log->stops.push_back(voice); }
    void SetPaused(bool paused) override { _log->pauses.push_back(paused); }
    void StopAll() override { ++_log->stopAlls; }

  private:
    std::shared_ptr<BackendLog> _log;
};

// Turns a pitch factor into a distance in semitones, twelve to the octave: 1 gives 0, 2 gives 12
// and 0.5 gives -12. Equal musical steps become equal differences, so bounds can be symmetric
// around 0.
float Semitones(float pitch) {
    return 12.0f * std::log2(pitch);
}

/// The facade is process-wide: every test starts and leaves it unmuted, unpaused, without a backend.
class SoundTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so Clear runs inside its lifetime
        // both times.
        StoreFixture::SetUp();
        Clear();
    }
    void TearDown() override {
        Clear();
        StoreFixture::TearDown();
    }
    // The backend goes first, so the unmute and unpause that follow have no backend to reach and
    // leave no entries in a test's log.
    static void Clear() {
        Sound::SetBackend(nullptr);
        Sound::SetMuted(false);
        Sound::SetPaused(false);
        Sound::ResetCounts();
    }
    // Hands the backend to the facade and returns the log they share. Installing already writes
    // one entry to pauses, the state the facade is in at that moment.
    std::shared_ptr<BackendLog> Install() {
        auto log = std::make_shared<BackendLog>();
        Sound::SetBackend(std::make_unique<FakeBackend>(log));
        return log;
    }
};

TEST_F(SoundTest, WithoutABackendRequestsAreOnlyCountedAndSilencedOnesAreNot) {
    EXPECT_FALSE(Sound::HasBackend());
    // 0 is the voice of a request that was not handed to a backend; real voices are nonzero.
    EXPECT_EQ(Sound::Play(Sound::COIN), 0u);
    Sound::Play(Sound::COIN, 0.2f);
    Sound::Play(Sound::HIT);
    Sound::SetMuted(true);
    Sound::Play(Sound::COIN);
    Sound::SetMuted(false);
    Sound::SetPaused(true);
    Sound::Play(Sound::COIN);
    Sound::SetPaused(false);

    // Only the first two coins count: the third was asked for while muted and the fourth while
    // paused.
    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), 2);
    EXPECT_EQ(Sound::PlayedCount(Sound::HIT), 1);
    EXPECT_EQ(Sound::PlayedCount(Sound::LASER), 0);
    Sound::ResetCounts();
    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), 0);
}

TEST_F(SoundTest, EveryPlayIsALittleDifferentWithinItsEffectsRangeAndAtMostTheAskedVolume) {
    auto log = Install();
    struct Case {
        const char* name;
        float asked;
        float semitones;  // the pitch's reach either way
        float decibels;   // how far under the asked volume it may drop
    };
    // The rows include a volume above 1, a negative one, and an effect without any variation,
    // whose pitch and volume must come out the same each time.
    const Case cases[] = {{Sound::HIT, 1, 1.5f, 2},
                          {Sound::MACHINEGUN, 0.5f, 1, 1.5f},
                          {Sound::LEVEL_UP, 1, 0, 0},
                          {Sound::ROCKET, 4, 1, 1},
                          {Sound::BREAK, -1, 1.5f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->plays.clear();
        for (int i = 0; i < 40; ++i) {
            Sound::Play(c.name, c.asked);
            // Coins that share a frame are delayed and capped; a frame between plays keeps such
            // grouping away from the 40 requests and zero delays expected below.
            Step();  // one a frame
        }
        ASSERT_EQ(log->plays.size(), 40u);
        // The facade is expected to clamp the same way: 4 acts as 1, and -1 as 0, where both
        // volume bounds close in on silence.
        const float asked = std::clamp(c.asked, 0.0f, 1.0f);
        std::set<float> pitches;
        for (const auto& p : log->plays) {
            EXPECT_EQ(p.Name, c.name);
            EXPECT_LE(std::abs(Semitones(p.Pitch)), c.semitones + 1e-4f);
            EXPECT_LE(p.Volume, asked + 1e-6f);
            // Converts decibels to an amplitude factor. For a drop of 2 dB that is 10^(-0.1),
            // about 0.794, so a hit asked at 1 must land between 0.794 and 1.
            EXPECT_GE(p.Volume, asked * std::pow(10.0f, -c.decibels / 20) - 1e-6f);
            EXPECT_EQ(p.Delay, 0);
            pitches.insert(p.Pitch);
        }
        // Exact pitches are collected in a set, so more than one entry proves variation, and a
        // reach of 0 must leave exactly one.
        EXPECT_EQ(pitches.size() > 1, c.semitones > 0);
    }
}

TEST_F(SoundTest, AnEffectWithVariantsNeverRepeatsTheLastOneAndUsesThemAll) {
    auto log = Install();
    for (int i = 0; i < 30; ++i) {
        Sound::Play(Sound::BREAK);
        // A coin between two breaks checks that the last variant is remembered for the effect
        // itself and not just for the latest request.
        Sound::Play(Sound::COIN);
        Step();
    }
    std::set<int> used;
    // No variant is expected to be -1, so the first break has nothing to collide with.
    int last = -1;
    for (const auto& p : log->plays) {
        if (p.Name != Sound::BREAK) {
            EXPECT_EQ(p.Variant, 0);
            continue;
        }
        EXPECT_NE(p.Variant, last);
        last = p.Variant;
        used.insert(p.Variant);
    }
    // The set has to reach the synth's own variant count, so adding a variant there needs no
    // change here.
    EXPECT_EQ(int(used.size()), engine::SoundSynth::Variants(Sound::BREAK));
}

TEST_F(SoundTest, CoinsOfOneFrameRingOneAfterAnotherRisingAndTooManyAreOnlyCounted) {
    auto log = Install();
    for (int i = 0; i < 7; ++i) Sound::Play(Sound::COIN);
    Sound::Play(Sound::HIT);
    // Seven coins were asked for and five passed on, so the hit sits at index 5.
    ASSERT_EQ(log->plays.size(), 6u);  // five coins and the hit
    for (size_t k = 1; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Each later coin must start over 0.04 s after the one before, sound more than a semitone
        // higher and be at least slightly quieter. The steps must hold despite the random
        // variation of each play.
        EXPECT_GT(log->plays[k].Delay, log->plays[k - 1].Delay + 0.04f);
        EXPECT_GT(Semitones(log->plays[k].Pitch), Semitones(log->plays[k - 1].Pitch) + 1);
        EXPECT_LT(log->plays[k].Volume, log->plays[k - 1].Volume * 0.99f);
    }
    EXPECT_EQ(log->plays[5].Name, Sound::HIT);
    // The hit came after the coins in the same frame yet is not queued behind them.
    EXPECT_EQ(log->plays[5].Delay, 0);
    // The two coins that were dropped still count.
    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), 7);
    // The next frame starts a new shower.
    Step();
    Sound::Play(Sound::COIN);
    EXPECT_EQ(log->plays.back().Delay, 0);
}

TEST_F(SoundTest, VoicesAreNamedForStopAndAHeldEffectGetsItsTime) {
    auto log = Install();
    uint32_t laser = Sound::PlayFor(Sound::LASER, 1.2f);
    uint32_t saw = Sound::Play(Sound::SAW);
    EXPECT_NE(laser, 0u);
    EXPECT_NE(laser, saw);
    ASSERT_EQ(log->plays.size(), 2u);
    EXPECT_EQ(log->plays[0].Voice, laser);
    EXPECT_FLOAT_EQ(log->plays[0].Hold, 1.2f);
    // A plain Play leaves Hold at 0; only PlayFor sets a time.
    EXPECT_EQ(log->plays[1].Hold, 0);
    Sound::Stop(laser);
    // Voice 0 means nothing was played, so stopping it must not reach the backend; the list below
    // holds the laser alone.
    Sound::Stop(0);
    EXPECT_EQ(log->stops, (std::vector<uint32_t>{laser}));
    // A time that is not a number is turned into 0, the same Hold a plain Play sends.
    Sound::PlayFor(Sound::LASER, std::nanf(""));
    EXPECT_EQ(log->plays.back().Hold, 0);
}

TEST_F(SoundTest, PlayingNeverMovesTheGamesRandomSequence) {
    engine::Random::InitState(42);
    // The first value after seeding is the reference. Seeding again and playing sounds in between
    // must still give it, so sounds may not draw from the game's generator.
    const float expected = engine::Random::Value();
    engine::Random::InitState(42);
    Install();
    // Alternates an effect that picks variants with one that varies its pitch, so both kinds of
    // random choice are made.
    for (int i = 0; i < 10; ++i) Sound::Play(i % 2 ? Sound::BREAK : Sound::HIT);
    EXPECT_EQ(engine::Random::Value(), expected);
}

TEST_F(SoundTest, MutedOrPausedPlaysNothingAndMutingFadesWhatPlays) {
    auto log = Install();
    Sound::SetMuted(true);
    EXPECT_TRUE(Sound::IsMuted());
    // Muting stops the running voices with a single StopAll; later unmuting and pausing must not
    // add another.
    EXPECT_EQ(log->stopAlls, 1);
    EXPECT_EQ(Sound::Play(Sound::BUTTON), 0u);
    Sound::SetMuted(false);
    Sound::SetPaused(true);
    Sound::SetPaused(true);
    EXPECT_TRUE(Sound::IsPaused());
    Sound::Play(Sound::BUTTON);
    Sound::SetPaused(false);
    Sound::Play(Sound::COIN);

    // Both button requests were swallowed, one by mute and one by pause, and neither is replayed
    // later.
    ASSERT_EQ(log->plays.size(), 1u);
    EXPECT_EQ(log->plays[0].Name, "coin");
    // The new backend learnt the state first; repeated calls are passed on once.
    EXPECT_EQ(log->pauses, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log->stopAlls, 1);
}

TEST_F(SoundTest, ABackendInstalledWhilePausedStartsPausedAndRemovingItKeepsCounting) {
    // Paused before a backend exists, so the facade has to remember the state and tell the backend
    // on installation.
    Sound::SetPaused(true);
    auto log = Install();
    EXPECT_EQ(log->pauses, (std::vector<bool>{true}));
    Sound::SetPaused(false);
    Sound::SetBackend(nullptr);
    Sound::Play(Sound::HIT);
    // The log outlives the removed backend, which is why it can still be checked here.
    EXPECT_TRUE(log->plays.empty());
    EXPECT_EQ(Sound::PlayedCount(Sound::HIT), 1);
}

TEST_F(SoundTest, TheMutedChoiceIsStoredAndReadBack) {
    Sound::LoadMuted();
    EXPECT_FALSE(Sound::IsMuted());  // nothing stored yet

    // SaveMuted stores the choice and also applies it at once, as the IsMuted check after saving
    // false shows.
    EXPECT_TRUE(Sound::SaveMuted(true));
    EXPECT_EQ(engine::SettingsStore::GetInt(Sound::MUTED_KEY), 1);
    // Changes only the live state, so the reload has to take true from the store.
    Sound::SetMuted(false);
    Sound::LoadMuted();
    EXPECT_TRUE(Sound::IsMuted());

    EXPECT_TRUE(Sound::SaveMuted(false));
    EXPECT_FALSE(Sound::IsMuted());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::SettingsStore::GetInt(Sound::MUTED_KEY, -1), 0);

    ASSERT_TRUE(engine::SettingsStore::SetInt(Sound::MUTED_KEY, 7));  // any other value still mutes
    Sound::LoadMuted();
    EXPECT_TRUE(Sound::IsMuted());
}

}  // namespace
