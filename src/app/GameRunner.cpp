#include "app/GameRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/BootSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SdlAudio.h"

namespace Morvane::App {

namespace {

constexpr float FRAME_TIME = 1.0f / 60.0f;
// Caps in seconds of game time, so that a short --fixed-dt gets as much play as the default step.
// A boot that has not reached its game scene by then is stuck.
constexpr double MAX_BOOT_SECONDS = 60;
// An autoplayed run ends by its level count; this only stops a run that never would.
constexpr double MAX_AUTOPLAY_SECONDS = 60 * 60 * 24;

float SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

// The autoplay's verdict joins the boot's: a stuck level fails the run.
int AutoplayStatus(const std::optional<Autoplay>& bot, int status) {
    if (bot) std::printf("%s\n", bot->Summary().c_str());
    if (!bot || !bot->Failed()) return status;
    std::fprintf(stderr, "error: autoplay: %s\n", bot->Failure().c_str());
    return status != 0 ? status : 1;
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

int RunHeadless(const Options& options) {
    engine::Application::SetHeadless(true);
    BootSession session(options);
    if (!session.Start()) return session.AnotherInstance() ? BootSession::ANOTHER_INSTANCE_STATUS : 1;
    std::optional<Autoplay> bot;
    if (options.autoplay) bot.emplace(options);
    float dt = options.fixedDt.value_or(FRAME_TIME);
    const double maxSeconds = bot ? MAX_AUTOPLAY_SECONDS : MAX_BOOT_SECONDS;
    int frame = 0;
    double played = 0;
    auto withinLimit = [&] { return options.frames ? frame < *options.frames : played < maxSeconds; };
    bool reachedGame = false;
    for (; withinLimit() && !engine::Application::QuitRequested(); ++frame, played += dt) {
        auto start = std::chrono::steady_clock::now();
        engine::Engine::Step(dt);
        float step = SecondsSince(start);
        if (!session.AfterFrame()) break;
        if (bot && BootSession::OnGameScene()) {
            reachedGame = true;
            if (!bot->AfterFrame(step)) {
                ++frame;
                break;
            }
        }
        // A refused game type leaves the boot at its choice: nothing to play.
        if (bot && !reachedGame && played >= MAX_BOOT_SECONDS) {
            std::fprintf(stderr, "error: autoplay: the game scene was not reached within %d frames\n", frame);
            session.Finish(frame, frame);
            return 1;
        }
    }
    int status = AutoplayStatus(bot, 0);
    return std::max(status, session.Finish(frame, frame));
}

bool UseOffscreenWithoutDisplay() {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER")) return false;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return true;
}

int RunWindowed(const Options& options) {
    if (UseOffscreenWithoutDisplay() && !options.screenshot)
        std::printf("No display found: drawing offscreen.\n");
    engine::DebugConsole::Install();
    engine::GameWindow window;
    engine::GameWindow::Options windowOptions;
    windowOptions.Title = "Morvane";
    windowOptions.Width = options.width;
    windowOptions.Height = options.height;
    windowOptions.Fullscreen = options.fullscreen;
    std::string error;
    if (!window.Open(windowOptions, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        engine::DebugConsole::Uninstall();
        return 1;
    }

    // Only a windowed run may open an audio device; it opens on the first effect played.
    engine::Sound::SetBackend(std::make_unique<engine::SdlAudio>());
    BootSession session(options);
    if (!session.Start()) {
        engine::Sound::SetBackend(nullptr);
        window.Close();
        engine::DebugConsole::Uninstall();
        return session.AnotherInstance() ? BootSession::ANOTHER_INSTANCE_STATUS : 1;
    }
    int frames = 0;
    engine::MainLoop::Options loop;
    loop.FixedDeltaTime = options.fixedDt;
    loop.Frames = options.frames;
    if (options.screenshot) loop.ScreenshotPath = *options.screenshot;
    loop.ScreenshotFolder = engine::DataFolder::Path();
    // Scripted runs play every frame even when the window is in the background.
    loop.PauseWhenInactive = !options.frames;
    loop.Unpaced = options.screenshot.has_value();
    std::optional<Autoplay> bot;
    if (options.autoplay) bot.emplace(options);
    if (bot) loop.PictureRequest = [&bot] { return bot->TakePictureRequest(); };
    auto last = std::chrono::steady_clock::now();
    loop.AfterStep = [&] {
        ++frames;
        float frameSeconds = SecondsSince(last);
        last = std::chrono::steady_clock::now();
        if (!session.AfterFrame()) return false;
        return !(bot && BootSession::OnGameScene() && !bot->AfterFrame(frameSeconds));
    };
    int status = engine::MainLoop::Run(window, loop);
    // The scenes go first: their renderers still need the GL context.
    int bootStatus = AutoplayStatus(bot, session.Finish(frames, options.frames.value_or(0)));
    engine::Sound::SetBackend(nullptr);
    window.Close();
    engine::DebugConsole::Uninstall();
    return status != 0 ? status : bootStatus;
}

}  // namespace Morvane::App
