#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/storage/Texture.h"

namespace engine {

class GameWindow;

/// Drives the engine in a window: each frame pumps events, steps the engine, draws the scenes, the
/// debug console, and shows the frame, paced to Application::TargetFrameRate().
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
        /// Runs after each Engine::Step, before drawing; false ends the loop after this frame.
        std::function<bool()> AfterStep;
        /// Asked after drawing: a path to write this frame's picture to, or nothing.
        std::function<std::optional<std::filesystem::path>()> PictureRequest;
    };

    /// Returns the process exit status: 0, or 1 when the requested screenshot could not be written.
    static int Run(GameWindow& window, const Options& options);

    /// Encodes `picture` as PNG into `path`, replacing an old file whole. False with a message.
    static bool WriteScreenshot(const Texture& picture, const std::filesystem::path& path,
                                std::string& error);
    /// A new file name in `folder` for an F12 picture, named by the local date and time.
    static std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);
};

}  // namespace engine
