#include <gmock/gmock.h>

#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/scene_loader/SceneLoader.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/ScreensFixture.h"

using namespace Morvane;
using engine::SceneManager;
using engine::Sound;
using tamsel::PauseCounter;
using UI::LevelCompleteUI;

namespace {

class LevelCompleteUITest : public screenstest::ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        SceneManager::ClearBuildList();
        // A loader scene that only records the request, so the test scene stays.
        SceneManager::RegisterBuildScene(1, tamsel::SceneLoader::SCENE_LOADER_NAME, [](engine::Scene&) {});
        SceneManager::RegisterBuildScene(2, "Tetris", [](engine::Scene&) {});
        SceneManager::RegisterBuildScene(3, "Dice", [](engine::Scene&) {});
        tamsel::SceneLoader::sceneToLoad1.reset();
    }
    void TearDown() override {
        ScreensFixture::TearDown();
        SceneManager::ClearBuildList();
    }
    /// The level-complete screen after `level` with `coins` collected in it and 5 in the wallet, shown
    /// (and with `settle`, past its show).
    LevelCompleteUI* Complete(int level, int coins, bool settle = true) {
        Boot(level);
        Settle();
        resources->SetResource(tamsel::ResourcesService::CoinKey, 5, true);
        resources->SetResource(tamsel::ResourcesService::CoinInLevelKey, coins, true);
        engine::Sound::ResetCounts();
        tamsel::UIService::Show<LevelCompleteUI>();
        if (settle) Settle();
        return Ui<LevelCompleteUI>();
    }
    static int LoaderScenes() {
        int count = 0;
        for (int i = 0; i < SceneManager::SceneCount(); ++i)
            if (SceneManager::GetSceneAt(i)->Name() == tamsel::SceneLoader::SCENE_LOADER_NAME) ++count;
        return count;
    }
};

TEST_F(LevelCompleteUITest, BanksTheLevelsCoinsOnceAndShowsTheDiceItUnlocks) {
    auto* screen = Complete(2, 40);
    ASSERT_TRUE(screen->IsShow());
    EXPECT_EQ(screen->RewardCoins(), 40);
    EXPECT_EQ(resources->GetResourceValue("coin"), 45);
    EXPECT_EQ(resources->GetResourceValue("coinInLevel"), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    // Level 2 unlocks the saw dice.
    auto saw = config->GetUnlockDice(2);
    ASSERT_TRUE(saw);
    EXPECT_TRUE(screen->_newDicePanel->ActiveSelf());
    for (auto& bg : screen->_bgs) EXPECT_EQ(bg.Bg->ActiveSelf(), bg.WeaponType == saw->WeaponType);
    EXPECT_EQ(screen->_diceUI->FaceText(5), std::to_string(saw->Edges[5].Number));

    tamsel::UIService::Show<LevelCompleteUI>();  // shown again: nothing more is paid, one pause
    Settle();
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(resources->GetResourceValue("coin"), 45);
    EXPECT_EQ(PauseCounter::Count(), 1);

    // Hidden and shown anew, it still shows what it moved, not the level's coins now at 0.
    tamsel::UIService::Hide(screen);
    Settle();
    tamsel::UIService::Show<LevelCompleteUI>();
    Settle();
    ASSERT_TRUE(screen->IsShow());
    EXPECT_EQ(screen->RewardCoins(), 40);
    EXPECT_EQ(screen->_rewardText->Text()->GetText(), "40");
    EXPECT_EQ(resources->GetResourceValue("coin"), 45);
}

// With play stopped (time scale 0) the reward counts up from 0 over about a second, ticking at most
// every TICK_SECONDS, lands on the total with a burst and keeps it; the fanfare sounds once however
// often the screen shows. What was paid never changes while it counts.
TEST_F(LevelCompleteUITest, TheRewardCountsUpTickingInRealTimeAndLandsWithABurst) {
    auto* screen = Complete(2, 40, false);
    ASSERT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(screen->ShownCoins(), 0);
    EXPECT_EQ(resources->GetResourceValue("coin"), 45) << "paid as the screen shows";
    EXPECT_EQ(Sound::PlayedCount(Sound::LEVEL_COMPLETE), 1);

    constexpr float DT = 1.0f / 60;
    int shown = 0;
    float seconds = 0, landed = -1, burstAt = -1;
    for (; seconds < 2.5f; seconds += DT) {
        Step(1, DT);
        EXPECT_GE(screen->ShownCoins(), shown) << "at " << seconds << " s";
        shown = screen->ShownCoins();
        EXPECT_EQ(screen->_rewardText->Text()->GetText(), std::to_string(shown));
        if (shown == 40 && landed < 0) landed = seconds;
        if (screen->_burst->IsPlaying() && burstAt < 0) burstAt = seconds;
    }
    const float count = LevelCompleteUI::COUNT_DELAY + LevelCompleteUI::COUNT_SECONDS;
    EXPECT_NEAR(landed, count, 0.1f);
    EXPECT_NEAR(burstAt, landed, 2 * DT);
    EXPECT_FALSE(screen->IsCounting());
    EXPECT_FALSE(screen->_burst->IsPlaying()) << "the burst ends";
    EXPECT_EQ(resources->GetResourceValue("coin"), 45);
    const int ticks = Sound::PlayedCount(Sound::COIN);
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, static_cast<int>(LevelCompleteUI::COUNT_SECONDS / LevelCompleteUI::TICK_SECONDS) + 1);

    tamsel::UIService::Hide(screen);
    Settle();
    tamsel::UIService::Show<LevelCompleteUI>();
    Settle();
    EXPECT_EQ(screen->ShownCoins(), 40);
    EXPECT_EQ(Sound::PlayedCount(Sound::LEVEL_COMPLETE), 1);
    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), ticks);
}

TEST_F(LevelCompleteUITest, ALevelWithoutCoinsShowsZeroWithoutACountOrABurst) {
    auto* screen = Complete(3, 0, false);
    EXPECT_FALSE(screen->IsCounting());
    Settle();
    Settle();
    EXPECT_EQ(screen->_rewardText->Text()->GetText(), "0");
    EXPECT_FALSE(screen->_burst->IsPlaying());
    EXPECT_EQ(Sound::PlayedCount(Sound::COIN), 0);
    EXPECT_EQ(Sound::PlayedCount(Sound::LEVEL_COMPLETE), 1);
}

TEST_F(LevelCompleteUITest, ALevelThatUnlocksNothingHidesTheNewDicePanel) {
    ASSERT_FALSE(config->GetUnlockDice(1));
    auto* screen = Complete(1, 0);
    EXPECT_FALSE(screen->_newDicePanel->ActiveSelf());
    EXPECT_EQ(resources->GetResourceValue("coin"), 5);
}

TEST_F(LevelCompleteUITest, ContinueRunsTimeAgainAndReloadsTheStoredTypesSceneOnce) {
    struct Case {
        int storedType;  // -1: none stored
        const char* scene;
    };
    for (auto c : {Case{static_cast<int>(Logic::GameType::Dice), "Dice"}, Case{-1, "Tetris"},
                   Case{static_cast<int>(Logic::GameType::Tetris), "Tetris"}}) {
        engine::Engine::Reset();
        if (c.storedType < 0)
            engine::SettingsStore::DeleteKey("GameType");
        else
            engine::SettingsStore::SetInt("GameType", c.storedType);
        auto* screen = Complete(3, 12);
        ASSERT_EQ(engine::Time::TimeScale(), 0);
        // Tapped once the screen has shown, while the count still runs: the total shows, paid once.
        ASSERT_TRUE(screen->IsCounting());
        ASSERT_LT(screen->ShownCoins(), 12);
        Tap("ContinueButton");
        Tap("ContinueButton");
        EXPECT_EQ(screen->_rewardText->Text()->GetText(), "12");
        EXPECT_EQ(resources->GetResourceValue("coin"), 17);
        EXPECT_EQ(engine::Time::TimeScale(), 1) << c.scene;
        EXPECT_EQ(PauseCounter::Count(), 0);
        EXPECT_EQ(tamsel::SceneLoader::sceneToLoad1.value_or(""), c.scene);
        EXPECT_EQ(LoaderScenes(), 1) << c.scene;
    }
}

}  // namespace
