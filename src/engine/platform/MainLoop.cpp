#include "engine/platform/MainLoop.h"

#include <ctime>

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
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return path;
}

int MainLoop::Run(GameWindow& window, const Options& options) {
    FrameClock clock(options.FixedDeltaTime);
    int status = 0;
    for (int frame = 0; !options.Frames || frame < *options.Frames;) {
        window.PumpEvents();
        // Silent in the background even when a scripted run keeps playing there.
        Sound::SetPaused(window.IsPaused());
        if (Application::QuitRequested()) break;
        if (options.PauseWhenInactive && window.IsPaused()) {
            while (window.IsPaused() && !Application::QuitRequested()) window.PumpEvents(true);
            clock.Resume();
            continue;
        }
        Engine::Step(clock.Tick());
        ++frame;
        bool keepGoing = !options.AfterStep || options.AfterStep();
        window.Render();
        window.DrawOverlay();

        std::string error;
        bool last = !keepGoing || (options.Frames && frame == *options.Frames);
        if (last && options.ScreenshotPath) {
            if (WriteScreenshot(window.ReadPixels(), *options.ScreenshotPath, error)) {
                Debug::Log("screenshot: " + options.ScreenshotPath->string());
            } else {
                Debug::LogError(error);
                status = 1;
            }
        }
        if (options.PictureRequest)
            if (auto path = options.PictureRequest()) {
                if (WriteScreenshot(window.ReadPixels(), *path, error))
                    Debug::Log("screenshot: " + path->string());
                else
                    Debug::LogError(error);
            }
        if (window.TakeScreenshotRequest()) {
            auto path = NextScreenshotPath(options.ScreenshotFolder);
            if (WriteScreenshot(window.ReadPixels(), path, error))
                Debug::Log("screenshot: " + path.string());
            else
                Debug::LogError(error);
        }
        window.Present();
        if (!keepGoing) break;
        if (!options.Unpaced) clock.WaitForNextFrame(Application::TargetFrameRate());
    }
    Sound::SetPaused(false);
    return status;
}

}  // namespace engine
