/*
 * Checks the process-wide haptics switch: pulses go to the installed backend only while it is on,
 * and the choice is kept in the settings store. A recording backend takes the place of a device,
 * and the fixture resets backend, switch and count around each test.
 */
#include "engine/core/Haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/storage/SettingsStore.h"
#include "support/StoreFixture.h"

namespace {

using engine::Haptics;

// The list is shared because SetBackend takes ownership of the backend; the test keeps its own
// pointer to read what arrived.
class FakeBackend : public engine::IHapticsBackend {
  public:
    explicit FakeBackend(std::shared_ptr<std::vector<int>> pulses) : _pulses(std::move(pulses)) {}
    void Pulse(int milliseconds) override { _pulses->push_back(milliseconds); }

  private:
    std::shared_ptr<std::vector<int>> _pulses;
};

/// The facade is process-wide: every test starts and leaves it on, without a backend.
class HapticsTest : public testsupport::StoreFixture {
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
        Haptics::SetBackend(nullptr);
        Haptics::SetEnabled(true);
        Haptics::ResetCount();
    }
};

TEST_F(HapticsTest, PulsesReachTheBackendOnlyWhileTurnedOn) {
    auto pulses = std::make_shared<std::vector<int>>();
    Haptics::SetBackend(std::make_unique<FakeBackend>(pulses));
    Haptics::Pulse(Haptics::BLAST);
    // A pulse of no length is neither sent nor counted: of the four calls the backend sees two.
    Haptics::Pulse(0);
    Haptics::SetEnabled(false);
    Haptics::Pulse(Haptics::WALL_FALL);
    Haptics::SetEnabled(true);
    Haptics::Pulse(Haptics::LEVEL_UP);

    EXPECT_EQ(*pulses, (std::vector<int>{Haptics::BLAST, Haptics::LEVEL_UP}));
    EXPECT_EQ(Haptics::PulseCount(), 2);
}

TEST_F(HapticsTest, TheStoredChoiceIsAppliedAtStartAndAMissingOneMeansOn) {
    // Turned off first, so that the on state below can come only from loading.
    Haptics::SetEnabled(false);
    Haptics::LoadEnabled();
    EXPECT_TRUE(Haptics::IsEnabled());

    EXPECT_TRUE(Haptics::SaveEnabled(false));
    Haptics::SetEnabled(true);
    Haptics::LoadEnabled();
    EXPECT_FALSE(Haptics::IsEnabled());
    // The key stores the opposite of the switch: 1 means off. A result of -1 would show that
    // nothing was written.
    EXPECT_EQ(engine::SettingsStore::GetInt(Haptics::OFF_KEY, -1), 1);

    EXPECT_TRUE(Haptics::SaveEnabled(true));
    Haptics::LoadEnabled();
    EXPECT_TRUE(Haptics::IsEnabled());
}

}  // namespace
