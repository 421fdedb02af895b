#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/UIService.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/Xp.h"
#include "game/ui/CardSelectionUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/ScreensFixture.h"
#include "game/view/GameLauncher.h"

namespace {

using Morvane::WeaponType;
using Morvane::View::GameLauncher;
namespace Logic = Morvane::Logic;

// The launcher over the real screens and services; its views are left out, the rules are driven
// directly.
class GameLauncherTest : public screenstest::ScreensFixture {
  protected:
    void StartLevel() {
        Boot(1);
        launcher = engine::GameObject::Create("GameLauncher")->AddComponent<GameLauncher>();
        Step();
        ASSERT_NE(Level(), nullptr);
        Game()->StartLevel(resources);
        Settle();
        ASSERT_TRUE(Game()->IsStart());
    }

    // Kills the level's voxels front first, all inside this frame, until the level completes;
    // `beforeEach` runs before every kill.
    template <class F>
    void KillEverything(F beforeEach) {
        bool complete = false;
        auto sub = Level()->OnComplete.Subscribe([&] { complete = true; });
        while (!complete) {
            auto wall = Level()->WallSpawner()->CurrentWall();
            ASSERT_NE(wall, nullptr);
            wall->SetResourcesServive(resources);  // a wall's view does this in the scene
            for (const auto& voxel : wall->Voxels())
                if (voxel && voxel->IsAlive() && !complete) {
                    beforeEach();
                    voxel->SetDamage(1e6f, WeaponType::Machinegun);
                }
        }
    }

    GameLauncher* launcher = nullptr;
};

TEST_F(GameLauncherTest, TheLastDeathShowsTheCompleteScreenAndTheLevelGoesAtTheEndOfTheFrame) {
    StartLevel();
    Logic::Level* level = Level();
    bool checked = false;
    // Subscribed after the launcher: runs inside the same death, right after its reaction.
    auto sub = level->OnComplete.Subscribe([&] {
        checked = true;
        EXPECT_EQ(Level(), level);
        EXPECT_FALSE(Game()->IsStart());
        EXPECT_EQ(resources->GetResourceValueInt(tamsel::ResourcesService::LevelKey), 2);
        auto* complete = Ui<Morvane::UI::LevelCompleteUI>();
        ASSERT_NE(complete, nullptr);
        EXPECT_TRUE(complete->IsShow());
    });
    KillEverything([] {});
    EXPECT_TRUE(checked);
    EXPECT_EQ(Level(), level);
    Step();
    EXPECT_EQ(Level(), nullptr);
    EXPECT_EQ(resources->GetResourceValueInt(tamsel::ResourcesService::LevelKey), 2);
}

TEST_F(GameLauncherTest, LevelUpsOfTheFrameThatEndsTheLevelOpenNoCardScreen) {
    StartLevel();
    Logic::Xp* xp = Level()->Xp();
    int levelUps = 0, cardShows = 0;
    engine::ScopedSubscription shows = tamsel::UIService::OnShowUIRegistr(
        [&](tamsel::BaseUI* ui) { cardShows += dynamic_cast<Morvane::UI::CardSelectionUI*>(ui) != nullptr; });
    auto sub = xp->OnChange.Subscribe([&](int, int, bool up) { levelUps += up; });
    // Every kill, the last one too, pushes the experience over a threshold.
    KillEverything([&] {
        auto state = Logic::Xp::CalculateLevel(xp->Value(), config->Xp->Levels);
        if (state.MaxCount > state.Count)
            resources->ChangeResource(tamsel::ResourcesService::XpKey, state.MaxCount - state.Count);
    });
    EXPECT_GT(levelUps, 0);
    // Right after the last kill, in its frame, and once the screens have settled: no card screen was
    // ever shown, not even one the complete screen then covered.
    EXPECT_EQ(cardShows, 0) << "in the frame of the last kill";
    EXPECT_TRUE(Ui<Morvane::UI::LevelCompleteUI>()->IsShow());
    Step();
    Settle();
    EXPECT_EQ(cardShows, 0);
    auto* cards = Ui<Morvane::UI::CardSelectionUI>();
    EXPECT_TRUE(cards == nullptr || !cards->IsOpen());
    EXPECT_TRUE(Ui<Morvane::UI::LevelCompleteUI>()->IsShow());
}

TEST_F(GameLauncherTest, TheCompleteScreenBanksTheLevelsCoinsOnceHoweverOftenItShows) {
    StartLevel();
    resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 40);
    const int wallet = resources->GetResourceValueInt(tamsel::ResourcesService::CoinKey, 0);
    KillEverything([] {});
    Settle();
    auto* complete = Ui<Morvane::UI::LevelCompleteUI>();
    ASSERT_TRUE(complete->IsShow());
    const int banked = resources->GetResourceValueInt(tamsel::ResourcesService::CoinKey, 0) - wallet;
    EXPECT_GE(banked, 40) << "the level's coins, those of the kills too";
    EXPECT_EQ(resources->GetCoinsInLevel(), 0) << "moved, not copied";

    // Coins that reach the level's purse afterwards (a late reward) stay there when the screen shows
    // again.
    resources->ChangeResource(tamsel::ResourcesService::CoinInLevelKey, 7);
    tamsel::UIService::Hide(complete);
    Settle();
    tamsel::UIService::Show("LevelCompleteUI");
    Settle();
    ASSERT_TRUE(complete->IsShow());
    EXPECT_EQ(resources->GetResourceValueInt(tamsel::ResourcesService::CoinKey, 0) - wallet, banked);
    EXPECT_EQ(resources->GetCoinsInLevel(), 7);
}

TEST_F(GameLauncherTest, LeavingTheSceneMidLevelStopsTheLevel) {
    StartLevel();
    engine::Object::Destroy(launcher->GetGameObject());
    Step();
    EXPECT_FALSE(Game()->IsStart());
    EXPECT_EQ(Game()->Level(), nullptr);
    // Nothing listens any more: gaining experience opens nothing.
    resources->ChangeResource(tamsel::ResourcesService::XpKey, 1000);
    Settle();
    auto* cards = Ui<Morvane::UI::CardSelectionUI>();
    EXPECT_TRUE(cards == nullptr || !cards->IsOpen());
}

}  // namespace
