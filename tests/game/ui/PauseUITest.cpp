/*
 * Runs the pause screen against a Dice level that has really been started. SetUp taps through the
 * start screens, and from there the tests open the pause by button, key or interruption and leave
 * it by resuming or going home. Paused() and InPlay() name the two end states, reading the screens
 * together with the time scale and, for play, the pause count. The switch tests compare three
 * places for one choice: the live setting, the stored value and the caption on the button.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/Haptics.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/core/ui/Text.h"
#include "engine/render/RenderSettings.h"
#include "framework/scene_loader/SceneLoader.h"
#include "game/ui/CardSelectionUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/PauseUI.h"
#include "game/ui/PlayerSwitches.h"
#include "game/ui/ScreensFixture.h"
#include "game/view/CameraShake.h"

using namespace Morvane;
using engine::Input;
using engine::KeyCode;
using engine::SceneManager;
using tamsel::PauseCounter;

namespace {

/// A running Dice level on the in-level screen.
class PauseUITest : public screenstest::ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The build list is static and outlives the fixture object, so it is emptied before use
        // here and again in TearDown.
        SceneManager::ClearBuildList();
        // A loader scene that only records the request, so the test scene stays.
        SceneManager::RegisterBuildScene(1, tamsel::SceneLoader::SCENE_LOADER_NAME, [](engine::Scene&) {});
        SceneManager::RegisterBuildScene(3, "Dice", [](engine::Scene&) {});
        // Static as well: clearing it means that a value found after leaving the level was written
        // by that test.
        tamsel::SceneLoader::sceneToLoad1.reset();
        Boot();
        // Each tap is followed by a wait for the show and hide animations, because the next tap
        // needs its button to exist below the screens' root.
        Settle();
        Tap("StartButton");
        Settle();
        Tap("DiceChoice0");
        Settle();
        // A fatal failure in SetUp keeps the test body from running, so the tests may take a
        // started level in play for granted.
        ASSERT_TRUE(Game()->IsStart());
        ASSERT_TRUE(InPlay());
    }
    void TearDown() override {
        ScreensFixture::TearDown();
        SceneManager::ClearBuildList();
    }
    // The screen's instance may be null, so the pointer is tested first. A shown screen is not
    // enough: play must also stand still, with a time scale of 0.
    bool Paused() const {
        auto* pause = Ui<UI::PauseUI>();
        return pause && pause->IsShow() && engine::Time::TimeScale() == 0;
    }
    // The pause count is checked besides the time scale, so a pause that was pushed and not given
    // back fails here.
    bool InPlay() const {
        auto* game = Ui<UI::GameUI>();
        return game && game->IsShow() && engine::Time::TimeScale() == 1 && PauseCounter::Count() == 0;
    }
    // Both key edges are fed before a frame runs. Callers must Step() afterwards for the press to
    // be taken in.
    static void Press(KeyCode key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
    }
};

// All four ways in are tried in the same level, one after the other, so each round has to end in
// play for the next to start from the right state.
TEST_F(PauseUITest, TheButtonTheKeysAndPlayComingBackAfterAStopOpenItAndResumeGoesOn) {
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"pause button", [this] { Tap("PauseButton"); }},
        {"Escape", [] { Press(KeyCode::Escape); }},
        {"back key", [] { Press(KeyCode::Back); }},
        {"focus back after a loss", [] { engine::Application::NoteInterruption(); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        open();
        // One frame must be enough to pause. The check comes before Settle(), so the stop may not
        // wait for the animation.
        Step();
        EXPECT_TRUE(Paused());
        EXPECT_FALSE(Ui<UI::GameUI>()->IsShow());
        Settle();
        EXPECT_TRUE(Paused()) << "the key that opened it does not close it";
        Tap("ResumeButton");
        Settle();
        EXPECT_TRUE(InPlay());
    }
    // Escape on the shown pause resumes as well.
    Press(KeyCode::Escape);
    // The frame takes the key in and Settle() ends the animation. The same key then has opposite
    // effects: the first press opens the pause, the second resumes.
    Step();
    Settle();
    ASSERT_TRUE(Paused());
    Press(KeyCode::Escape);
    Step();
    Settle();
    EXPECT_TRUE(InPlay());
}

// The card screen has play stopped already. Escape and the interruption arrive in the same frame,
// and neither may put the pause on top or leave it waiting.
TEST_F(PauseUITest, NothingOpensItWhileAnotherScreenHoldsPlay) {
    UI::CardSelectionUI::Open(Level());
    Settle();
    ASSERT_TRUE(Ui<UI::CardSelectionUI>()->IsOpen());
    Press(KeyCode::Escape);
    engine::Application::NoteInterruption();
    Step();
    Settle();
    // The pause screen may not have been created at all here, which counts as not shown.
    EXPECT_FALSE(Ui<UI::PauseUI>() && Ui<UI::PauseUI>()->IsShow());
    // A stop while the cards were up is not taken up once play runs again.
    Tap("CardButton0");
    Settle();
    EXPECT_TRUE(InPlay());
    // Three more frames give a remembered interruption the chance to show itself late.
    Step(3);
    EXPECT_TRUE(InPlay());
}

TEST_F(PauseUITest, LeavingTheLevelLoadsTheStoredTypesSceneOnceAndTheSoundSwitchIsKept) {
    // Stored before leaving, since the scene asked for below is chosen by this value.
    engine::SettingsStore::SetInt("GameType", static_cast<int>(Logic::GameType::Dice));
    Tap("PauseButton");
    Settle();
    Tap("SoundButton");
    EXPECT_TRUE(engine::Sound::IsMuted());
    EXPECT_EQ(engine::SettingsStore::GetInt(engine::Sound::MUTED_KEY, 0), 1);
    EXPECT_THAT(Find("SoundButton")->GetComponentInChildren<engine::Text>(true)->GetText(), "SOUND: OFF");
    // Two taps without a frame between them, as in a hasty double tap. The second must not request
    // another load, and the pause must be given back at once: no Step() precedes the checks.
    Tap("HomeButton");
    Tap("HomeButton");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(PauseCounter::Count(), 0);
    EXPECT_EQ(tamsel::SceneLoader::sceneToLoad1.value_or(""), "Dice");
    // Adds 1 for each scene bearing the loader's name. Exactly 1 rules out both a lost request and
    // a doubled one.
    int loaders = 0;
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        loaders += SceneManager::GetSceneAt(i)->Name() == tamsel::SceneLoader::SCENE_LOADER_NAME;
    EXPECT_EQ(loaders, 1);
}

// Each switch applies at once, says so on its button and is stored; a new start of the game (the
// switches loaded, the scene reading its shadows) and a pause shown again read the choice back.
TEST_F(PauseUITest, EverySwitchAppliesAtOnceIsStoredAndIsReadBackAtTheNextStart) {
    using engine::RenderSettings;
    using engine::ShadowMode;
    // A known starting point for the round of modes: from Map the caption reads FULL and the first
    // tap must give Blob.
    RenderSettings::SetShadows(ShadowMode::Map);
    Tap("PauseButton");
    Settle();
    // Looks the button up on every call, so the text is the one shown at that moment.
    auto caption = [this](const char* button) {
        return Find(button)->GetComponentInChildren<engine::Text>(true)->GetText();
    };
    EXPECT_EQ(caption("VibrationButton"), "VIBRATION: ON");
    EXPECT_EQ(caption("CameraShakeButton"), "CAMERA SHAKE: ON");
    EXPECT_EQ(caption("ShadowsButton"), "SHADOWS: FULL");

    Tap("VibrationButton");
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    // The key stores "off", so 1 means switched off and a missing entry reads as 0, which is on.
    EXPECT_EQ(engine::SettingsStore::GetInt(engine::Haptics::OFF_KEY, 0), 1);
    EXPECT_EQ(caption("VibrationButton"), "VIBRATION: OFF");
    Tap("CameraShakeButton");
    EXPECT_FALSE(View::CameraShake::IsEnabled());
    EXPECT_EQ(engine::SettingsStore::GetInt(View::CameraShake::OFF_KEY, 0), 1);
    EXPECT_EQ(caption("CameraShakeButton"), "CAMERA SHAKE: OFF");
    // The shadows go round: simple, off, full, and simple again, the renderer taking each at once.
    const std::pair<ShadowMode, const char*> rounds[] = {{ShadowMode::Blob, "SHADOWS: SIMPLE"},
                                                         {ShadowMode::Off, "SHADOWS: OFF"},
                                                         {ShadowMode::Map, "SHADOWS: FULL"},
                                                         {ShadowMode::Blob, "SHADOWS: SIMPLE"}};
    // Three modes but four taps: the last one proves the wrap from full to simple, and leaves Blob
    // stored for the checks of the next start.
    for (const auto& [mode, text] : rounds) {
        SCOPED_TRACE(text);
        Tap("ShadowsButton");
        EXPECT_EQ(RenderSettings::Shadows(), mode);
        EXPECT_EQ(RenderSettings::StoredShadows(), mode);
        EXPECT_EQ(caption("ShadowsButton"), text);
    }
    Tap("ResumeButton");
    Settle();

    // The next start: the process begins with everything on and the scene's own shadows.
    engine::Haptics::SetEnabled(true);
    View::CameraShake::SetEnabled(true);
    RenderSettings::SetShadows(ShadowMode::Map);
    UI::PlayerSwitches::Load();
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    EXPECT_FALSE(View::CameraShake::IsEnabled());
    EXPECT_EQ(RenderSettings::StoredShadows(), ShadowMode::Blob) << "what the scene takes over its tuning";
    // Does the scene's part: the stored mode is an optional, filled by the taps above, and is
    // applied over the Map set a few lines earlier.
    RenderSettings::SetShadows(*RenderSettings::StoredShadows());
    Tap("PauseButton");
    Settle();
    EXPECT_EQ(caption("VibrationButton"), "VIBRATION: OFF");
    EXPECT_EQ(caption("CameraShakeButton"), "CAMERA SHAKE: OFF");
    EXPECT_EQ(caption("ShadowsButton"), "SHADOWS: SIMPLE");

    // These settings are static and would carry over into later tests in the same process.
    engine::Haptics::SetEnabled(true);
    View::CameraShake::SetEnabled(true);
    RenderSettings::SetShadows(RenderSettings::DEFAULT_SHADOWS);
}

}  // namespace
