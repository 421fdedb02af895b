/*
 * Runs the game frame by frame in a window and writes pictures of frames to disk. Frame pumps
 * events, settles whether the game is paused, steps the engine, draws, takes any pictures and
 * presents, in that order. Run repeats it, pacing played frames and blocking on events while
 * paused, then returns the status from Finish. A caller driving Frame itself has to do its own
 * pacing and call Finish at the end.
 */
#include "engine/platform/MainLoop.h"

#include <ctime>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/GameWindow.h"

namespace engine {

bool MainLoop::WriteScreenshot(const Texture& picture, const std::filesystem::path& path,
                               std::string& error) {
    auto png = picture.EncodePng();
    if (!png) {
        error = "cannot encode the screenshot of " + std::to_string(picture.Width) + " x " +
                std::to_string(picture.Height) + " pixels";
        return false;
    }
    std::error_code ec;
    // The error code only keeps this from throwing; a folder that could not be made shows up as a
    // failed write below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!AtomicFile::Write(path, *png)) {
        error = "cannot write the screenshot " + path.string();
        return false;
    }
    return true;
}

std::filesystem::path MainLoop::NextScreenshotPath(const std::filesystem::path& folder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path path = folder / ("screenshot-" + std::string(stamp) + ".png");
    // Names carry whole seconds, so a second picture within the same second ends in -2 and a third
    // in -3.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return path;
}

// The clock reads the stored options, not the moved-from parameter, which relies on _options being
// declared before _clock.
MainLoop::MainLoop(GameWindow& window, Options options)
    : _window(window), _options(std::move(options)), _clock(_options.FixedDeltaTime) {}

bool MainLoop::Frame() {
    if (_ended || (_options.Frames && _frame >= *_options.Frames)) return false;
    _window.PumpEvents();
    // Silent in the background even when a scripted run keeps playing there.
    Sound::SetPaused(_window.IsPaused());
    if (Application::QuitRequested()) return false;
    const bool wasPaused = _paused;
    _paused = _options.PauseWhenInactive && _window.IsPaused();
    // Noted only on the first pass after a pause, before the engine steps again.
    if (wasPaused && !_paused) Application::NoteInterruption();
    if (_paused) {
        if (!wasPaused && _options.OnPause) _options.OnPause();
        // The time spent paused is not played.
        _clock.Resume();
        return true;
    }
    Engine::Step(_clock.Tick());
    ++_frame;
    // A false answer still lets this frame be drawn, captured and shown; the loop ends after it.
    bool keepGoing = !_options.AfterStep || _options.AfterStep();
    _window.Render();
    _window.DrawOverlay();
    // Pictures read the back buffer, whose contents are undefined after the swap, so this must
    // come before Present. With Frames at 3, the count is already 3 on the third pass, which makes
    // that one the last.
    WritePictures(!keepGoing || (_options.Frames && _frame == *_options.Frames));
    _window.Present();
    _ended = !keepGoing;
    return keepGoing;
}

void MainLoop::WritePictures(bool last) {
    std::string error;
    if (last && _options.ScreenshotPath) {
        if (WriteScreenshot(_window.ReadPixels(), *_options.ScreenshotPath, error)) {
            Debug::Log("screenshot: " + _options.ScreenshotPath->string());
        } else {
            Debug::LogError(error);
            // Only this requested picture affects the exit status; the other failures below are
            // just logged.
            _status = 1;
        }
    }
    if (_options.PictureRequest)
        if (auto path = _options.PictureRequest()) {
            if (WriteScreenshot(_window.ReadPixels(), *path, error))
                Debug::Log("screenshot: " + path->string());
            else
                Debug::LogError(error);
        }
    // Asking clears the request, so one press gives one picture. A press during a pause stays
    // pending until the next drawn frame.
    if (_window.TakeScreenshotRequest()) {
        auto path = NextScreenshotPath(_options.ScreenshotFolder);
        if (WriteScreenshot(_window.ReadPixels(), path, error))
            Debug::Log("screenshot: " + path.string());
        else
            Debug::LogError(error);
    }
}

void MainLoop::WaitForNextFrame() const {
    if (!_options.Unpaced) _clock.WaitForNextFrame(Application::TargetFrameRate());
}

int MainLoop::Finish() {
    // The pause state set in Frame belongs to Sound, not to this loop, and the loop may end while
    // the window is inactive.
    Sound::SetPaused(false);
    return _status;
}

int MainLoop::Run(GameWindow& window, const Options& options) {
    MainLoop loop(window, options);
    while (loop.Frame()) {
        // A paused pass drew nothing, so there is no frame to pace. The inner loop sleeps until
        // events arrive, and its quit check lets a close end the run while the window is still
        // inactive.
        if (!loop.Paused()) {
            loop.WaitForNextFrame();
            continue;
        }
        while (window.IsPaused() && !Application::QuitRequested()) window.PumpEvents(true);
    }
    return loop.Finish();
}

}  // namespace engine
