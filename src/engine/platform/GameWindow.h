#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math/Vector.h"
#include "engine/core/storage/Texture.h"
#include "engine/platform/InputTranslator.h"

struct SDL_Window;

namespace engine {

class GlRenderer;

/// The game's window: an SDL window with an OpenGL 3.3 core context, the GL renderer and the debug
/// console overlay. It feeds window events to Input, keeps Screen at the drawable size and turns a
/// window close into Application::Quit.
class GameWindow {
  public:
    struct Options {
        std::string Title = "Window";
        int Width = 540;
        int Height = 960;
        bool Fullscreen = false;
    };

    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// False with a message when the video system, the window, the GL context or the renderer
    /// cannot be made.
    bool Open(const Options& options, std::string& error);
    void Close();
    bool IsOpen() const { return _window != nullptr; }

    /// Handles every pending event. `wait` blocks until at least one arrives.
    void PumpEvents(bool wait = false);
    /// Minimised or without focus: the game should not advance.
    bool IsPaused() const { return _minimized || _unfocused; }
    /// F12 was pressed since the last call.
    bool TakeScreenshotRequest();

    /// Draws the loaded scenes into the back buffer.
    void Render();
    /// Draws the debug console over the scenes when it is shown.
    void DrawOverlay();
    /// The back buffer as the player will see it (call before Present).
    Texture ReadPixels();
    /// Shows the frame.
    void Present();

    Vector2Int DrawableSize() const { return _drawable; }
    Vector2Int WindowSize() const { return _windowSize; }

  private:
    void UpdateSize();
    void HandleWindowEvent(int event);

    SDL_Window* _window = nullptr;
    void* _glContext = nullptr;
    std::unique_ptr<GlRenderer> _renderer;
    InputTranslator _input;
    Vector2Int _drawable;
    Vector2Int _windowSize;
    bool _minimized = false;
    bool _unfocused = false;
    bool _screenshotRequested = false;
};

}  // namespace engine
