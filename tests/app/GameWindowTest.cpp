/*
 * Tests of a real SDL window, opened once on the offscreen video driver and shared by the whole
 * suite. Tests push synthetic SDL events into the queue; PumpEvents or a MainLoop carries them
 * into the window, Input, Application and Sound, and the tests then read that state back. Input is
 * read only after an Engine::Step has followed the pump. Since the window outlives each test, a
 * test that minimises it or takes its focus away also pushes the opposite event before it ends.
 */
#include "engine/platform/GameWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/input/Input.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/MainLoop.h"

namespace {

using engine::GameWindow;

// One offscreen window with its GL context for the whole suite: opening one costs a driver start.
class GameWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // SDL picks its video driver when video starts, so this has to come before Open. The last
        // argument overwrites a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = new GameWindow();
        GameWindow::Options options;
        options.Width = 300;
        options.Height = 500;
        // A failed open leaves the pointer null and the reason in openError, so SetUp fails every
        // test with that reason instead of dereferencing a window that never opened.
        if (!window->Open(options, openError)) {
            delete window;
            window = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
        // Opening the window changed the process-wide screen size and headless flag, so both are
        // put back for suites that run later in the same process.
        engine::Screen::Reset();
        engine::Application::SetHeadless(true);
    }
    void SetUp() override {
        ASSERT_NE(window, nullptr) << openError;
        engine::Engine::Reset();
        engine::Application::ResetQuit();
        // Works off events still queued from opening the window or from an earlier test, then runs
        // one frame, so that a test starts with only its own events ahead of it.
        window->PumpEvents();
        engine::Engine::Step(1.0f / 60.0f);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Application::ResetQuit();
    }

    // SDL_PushEvent returns 1 only when the event was queued: 0 means a filter dropped it and a
    // negative value is an error. A failed ASSERT here returns from Push alone, so the calling
    // test runs on with the failure recorded.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }

    static inline GameWindow* window = nullptr;
    static inline std::string openError;
};

TEST_F(GameWindowTest, ScreenTakesTheDrawableSize) {
    EXPECT_EQ(window->DrawableSize(), (engine::Vector2Int{300, 500}));
    EXPECT_EQ(engine::Screen::Width(), 300);
    EXPECT_EQ(engine::Screen::Height(), 500);
    EXPECT_EQ(engine::Screen::SafeArea().width, 300);
    EXPECT_FALSE(engine::Application::IsHeadless());
}

TEST_F(GameWindowTest, PumpedEventsReachInputFromTheBottomLeft) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 40;
    // SDL counts y from the top and Input from the bottom: in a window 500 high, 100 becomes 500 -
    // 100 = 400.
    press.button.y = 100;
    Push(press);
    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.sym = SDLK_F12;
    Push(f12);
    window->PumpEvents();
    engine::Engine::Step(1.0f / 60.0f);

    const auto* mouse = engine::Input::GetPointer(0);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->down);
    EXPECT_FLOAT_EQ(mouse->position.x, 40);
    EXPECT_FLOAT_EQ(mouse->position.y, 400);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::F12));
    // Taking the request also clears it, so one press of F12 gives one screenshot and the second
    // call is false.
    EXPECT_TRUE(window->TakeScreenshotRequest());
    EXPECT_FALSE(window->TakeScreenshotRequest());

    // Losing focus pauses the game and takes the held pointer away without a click.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->PumpEvents();
    EXPECT_TRUE(window->IsPaused());
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_TRUE(engine::Input::GetPointer(0)->canceled);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PumpEvents();
    EXPECT_FALSE(window->IsPaused());
}

TEST_F(GameWindowTest, MinimisingPausesAndClosingQuits) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window->PumpEvents();
    EXPECT_TRUE(window->IsPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    window->PumpEvents();
    EXPECT_FALSE(window->IsPaused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window->PumpEvents();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(GameWindowTest, TheMainLoopSilencesSoundWhileTheWindowIsInTheBackground) {
    std::vector<bool> paused;
    engine::MainLoop::Options loop;
    loop.FixedDeltaTime = 1.0f / 60.0f;
    loop.Frames = 3;
    loop.PauseWhenInactive = false;  // the game goes on; only the sound stops
    loop.Unpaced = true;
    loop.AfterStep = [&] {
        paused.push_back(engine::Sound::IsPaused());
        // An event pushed after one step is pumped before the next. Focus lost after step 1 mutes
        // step 2, and focus gained after step 2 restores sound for step 3, which gives false,
        // true, false.
        if (paused.size() == 1) PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (paused.size() == 2) PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        return true;
    };
    EXPECT_EQ(engine::MainLoop::Run(*window, loop), 0);
    EXPECT_EQ(paused, (std::vector<bool>{false, true, false}));

    paused.clear();
    loop.Frames = 1;
    loop.AfterStep = [&] {
        paused.push_back(engine::Sound::IsPaused());
        return true;
    };
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine::MainLoop::Run(*window, loop);
    EXPECT_EQ(paused, (std::vector<bool>{true}));
    EXPECT_FALSE(engine::Sound::IsPaused());  // a finished loop leaves the sound as it found it
    // The loop has ended and pumps nothing more, so the shared window is restored by hand for the
    // next test.
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    window->PumpEvents();
}

// A browser calls Frame once per display refresh and cannot block: a paused window must return at
// once without playing, and an ended loop must stay ended however often it is called.
TEST_F(GameWindowTest, OneFrameAtATimePausesWithoutPlayingAndStaysEnded) {
    int steps = 0;
    engine::MainLoop::Options options;
    options.FixedDeltaTime = 1.0f / 60.0f;
    options.Unpaced = true;
    // True after the first step and false after the second, so the loop is told to stop once steps
    // reaches 2.
    options.AfterStep = [&] { return ++steps < 2; };
    engine::MainLoop loop(*window, options);

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // True means the loop wants to be called again, not that a step was played: steps is still 0.
    EXPECT_TRUE(loop.Frame());
    EXPECT_TRUE(loop.Paused());
    EXPECT_EQ(steps, 0);

    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(loop.Frame());
    EXPECT_FALSE(loop.Paused());
    EXPECT_EQ(steps, 1);

    // This call still plays the second step before it returns false. The next one plays nothing,
    // which is why steps stays at 2.
    EXPECT_FALSE(loop.Frame());  // AfterStep said stop
    EXPECT_FALSE(loop.Frame());
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(loop.Finish(), 0);

    // This condition holds after every step, so only the limit of one frame can end the second
    // loop. The frame that reaches the limit still returns true; the call after it returns false
    // without a step.
    options.AfterStep = [&] { return ++steps > 0; };
    options.Frames = 1;
    steps = 0;
    engine::MainLoop counted(*window, options);
    EXPECT_TRUE(counted.Frame());
    EXPECT_FALSE(counted.Frame());
    EXPECT_EQ(steps, 1);
}

TEST_F(GameWindowTest, DebugConsoleDrawsOverTheFrameOnlyWhenShown) {
    engine::Debug::Log("console line");
    // The order matters: the overlay goes on top of the rendered frame, and the pixels are read
    // once both are drawn. No engine step runs between calls, so the console is the one thing
    // changed on purpose.
    auto frame = [&](bool shown) {
        engine::DebugConsole::SetVisible(shown);
        window->Render();
        window->DrawOverlay();
        return window->ReadPixels();
    };
    engine::Texture hidden = frame(false);
    engine::Texture shown = frame(true);
    engine::DebugConsole::SetVisible(false);
    ASSERT_TRUE(hidden.IsValid());
    ASSERT_TRUE(shown.IsValid());
    EXPECT_NE(hidden.Pixels, shown.Pixels);
    // Hiding the console again must give the first picture exactly. This shows that rendering is
    // repeatable, so the difference found above comes from the console.
    EXPECT_EQ(frame(false).Pixels, hidden.Pixels);
}

}  // namespace
