#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/storage/Texture.h"
#include "engine/platform/FrameClock.h"

namespace engine {

class GameWindow;

/// Drives the engine in a window: each frame pumps events, steps the engine, draws the scenes, the
/// debug console, and shows the frame, paced to Application::TargetFrameRate(). The loop is
/// inverted: Frame() is one pass, which Run repeats natively and a browser calls once per display
/// frame.
class MainLoop {
  public:
    struct Options {
        /// Seconds per frame instead of the measured time (repeatable runs).
        std::optional<float> FixedDeltaTime;
        /// Stop after this many frames; otherwise run until Application::Quit.
        std::optional<int> Frames;
        /// After the last frame, write its picture here.
        std::optional<std::filesystem::path> ScreenshotPath;
        /// Where F12 pictures go.
        std::filesystem::path ScreenshotFolder = ".";
        /// Minimised or unfocused windows stop the game until they come back.
        bool PauseWhenInactive = true;
        /// Skip waiting between frames (offline renders).
        bool Unpaced = false;
        /// Runs once each time the window starts pausing the game (minimised, in the background).
        std::function<void()> OnPause;
        /// Runs after each Engine::Step, before drawing; false ends the loop after this frame.
        std::function<bool()> AfterStep;
        /// Asked after drawing: a path to write this frame's picture to, or nothing.
        std::function<std::optional<std::filesystem::path>()> PictureRequest;
    };

    MainLoop(GameWindow& window, Options options);

    /// One pass: handles pending events, then, unless the window pauses the game, steps, draws and
    /// shows one frame. False once the loop has ended (quit, the frame count, or AfterStep).
    bool Frame();
    /// The last Frame stopped at a paused window instead of playing.
    bool Paused() const { return _paused; }
    /// Sleeps until the next frame is due, unless unpaced.
    void WaitForNextFrame() const;
    /// Ends the loop's effects on the process. Returns its exit status: 0, or 1 when the requested
    /// screenshot could not be written.
    int Finish();

    /// Plays frames until the loop ends, blocking while the window pauses the game; returns Finish().
    static int Run(GameWindow& window, const Options& options);

    /// Encodes `picture` as PNG into `path`, replacing an old file whole. False with a message.
    static bool WriteScreenshot(const Texture& picture, const std::filesystem::path& path,
                                std::string& error);
    /// A new file name in `folder` for an F12 picture, named by the local date and time.
    static std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

  private:
    void WritePictures(bool last);

    GameWindow& _window;
    Options _options;
    FrameClock _clock;
    int _frame = 0;
    int _status = 0;
    bool _paused = false;
    bool _ended = false;
};

}  // namespace engine
