#include "app/GameRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/BootSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/assets/SpriteSheet.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SdlAudio.h"
#include "engine/render/SpriteLibrary.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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
    if (!session.Start()) return session.FailureStatus();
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
#ifdef __EMSCRIPTEN__
    // A page always has its canvas.
    return false;
#endif
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER")) return false;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return true;
}

namespace {

// Everything a windowed run owns. It lives on the heap: in a browser the frames go on after main
// has returned.
class WindowedRun {
  public:
    explicit WindowedRun(const Options& options) : _options(options), _session(_options) {}

    // False, after saying why, when the window or the boot cannot start; StartStatus() is then the
    // process exit status.
    bool Start() {
        engine::DebugConsole::Install();
        engine::GameWindow::Options windowOptions;
        windowOptions.Title = "Morvane";
        windowOptions.Width = _options.width;
        windowOptions.Height = _options.height;
        windowOptions.Fullscreen = _options.fullscreen;
        std::string error;
        if (!_window.Open(windowOptions, error)) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            engine::DebugConsole::Uninstall();
            return false;
        }
        // Pictures need the renderer the window brought: a headless run registers none.
        engine::SpriteLibrary::Load(engine::AssetDatabase::DefaultRoot(), engine::SpriteSheet::ASSET_PATH);
        // Only a windowed run may open an audio device; it opens on the first effect played.
        engine::Sound::SetBackend(std::make_unique<engine::SdlAudio>());
        if (!_session.Start()) {
            engine::Sound::SetBackend(nullptr);
            engine::SpriteLibrary::Clear();
            _window.Close();
            engine::DebugConsole::Uninstall();
            _startStatus = _session.FailureStatus();
            return false;
        }
        engine::MainLoop::Options loop;
        loop.FixedDeltaTime = _options.fixedDt;
        loop.Frames = _options.frames;
        if (_options.screenshot) loop.ScreenshotPath = *_options.screenshot;
        loop.ScreenshotFolder = engine::DataFolder::Path();
        // Scripted runs play every frame even when the window is in the background.
        loop.PauseWhenInactive = !_options.frames;
        // A game in the background may be closed by the system, or the battery may run out.
        loop.OnPause = [] { engine::SettingsStore::Checkpoint(); };
        loop.Unpaced = _options.screenshot.has_value();
        if (_options.autoplay) _bot.emplace(_options);
        if (_bot) loop.PictureRequest = [this] { return _bot->TakePictureRequest(); };
        _last = std::chrono::steady_clock::now();
        loop.AfterStep = [this] {
            ++_frames;
            float frameSeconds = SecondsSince(_last);
            _last = std::chrono::steady_clock::now();
            if (!_session.AfterFrame()) return false;
            return !(_bot && BootSession::OnGameScene() && !_bot->AfterFrame(frameSeconds));
        };
        _loopOptions = std::move(loop);
        return true;
    }

    int StartStatus() const { return _startStatus; }
    const engine::MainLoop::Options& LoopOptions() const { return _loopOptions; }
    engine::GameWindow& Window() { return _window; }

    // Closes the run after its loop ended with `loopStatus`; returns the process exit status.
    int Finish(int loopStatus) {
        // The scenes go first: their renderers still need the GL context.
        int bootStatus = AutoplayStatus(_bot, _session.Finish(_frames, _options.frames.value_or(0)));
        engine::Sound::SetBackend(nullptr);
        engine::SpriteLibrary::Clear();
        _window.Close();
        engine::DebugConsole::Uninstall();
        return loopStatus != 0 ? loopStatus : bootStatus;
    }

  private:
    Options _options;
    engine::GameWindow _window;
    BootSession _session;
    std::optional<Autoplay> _bot;
    engine::MainLoop::Options _loopOptions;
    int _frames = 0;
    int _startStatus = 1;
    std::chrono::steady_clock::time_point _last;
};

#ifdef __EMSCRIPTEN__
struct BrowserRun {
    std::unique_ptr<WindowedRun> run;
    std::unique_ptr<engine::MainLoop> loop;
};

// One display frame of the page; the last one closes the run and tells the page how it ended.
void BrowserFrame(void* arg) {
    auto* browser = static_cast<BrowserRun*>(arg);
    if (browser->loop->Frame()) return;
    emscripten_cancel_main_loop();
    int status = browser->run->Finish(browser->loop->Finish());
    delete browser;
    std::printf("morvane: exit status %d\n", status);
    std::fflush(stdout);
}
#endif

}  // namespace

int RunWindowed(const Options& options) {
    if (UseOffscreenWithoutDisplay() && !options.screenshot)
        std::printf("No display found: drawing offscreen.\n");
    auto run = std::make_unique<WindowedRun>(options);
    if (!run->Start()) return run->StartStatus();
#ifdef __EMSCRIPTEN__
    // The browser calls each frame from its display refresh; nothing here may block or sleep.
    auto* browser = new BrowserRun{std::move(run), nullptr};
    browser->loop = std::make_unique<engine::MainLoop>(browser->run->Window(), browser->run->LoopOptions());
    emscripten_set_main_loop_arg(BrowserFrame, browser, 0, false);
    return 0;
#else
    int status = engine::MainLoop::Run(run->Window(), run->LoopOptions());
    return run->Finish(status);
#endif
}

}  // namespace Morvane::App
