#include "engine/platform/GameWindow.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/DebugConsole.h"
#include "engine/render/GlRenderer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/core/Haptics.h"
#include "engine/platform/WebHaptics.h"
#endif

namespace engine {

namespace {
// The open window, so that Screen keeps following it across Engine::Reset.
GameWindow* g_open = nullptr;
}  // namespace

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
    Close();
}

bool GameWindow::Open(const Options& options, std::string& error) {
    if (_window) return true;
    // Mouse copies of touches would press twice; fingers arrive as their own pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    // Loaded once for the whole process: unloading the driver with the window leaves its
    // allocations without owners, which leak checkers then report as ours.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = std::string("cannot load the OpenGL library: ") + SDL_GetError();
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A browser offers WebGL2, which is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.Width, options.Height, flags);
    if (!_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    _glContext = SDL_GL_CreateContext(_window);
    if (!_glContext) {
#ifdef __EMSCRIPTEN__
        error = std::string("cannot create a WebGL2 context: ") + SDL_GetError();
#else
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
#endif
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _glContext);
#ifndef __EMSCRIPTEN__
    // Adaptive sync first, then plain vsync; without either the frame pacer alone keeps the rate.
    // A page's frames follow the display refresh already.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
#endif

    _renderer = std::make_unique<GlRenderer>();
    if (!_renderer->Init(error)) {
        error = "cannot start the renderer: " + error;
        Close();
        return false;
    }
    if (!DebugConsole::InitGraphics(_window, _glContext)) {
        error = "cannot start the debug console's drawing";
        Close();
        return false;
    }
    Application::SetHeadless(false);
#ifdef __EMSCRIPTEN__
    Haptics::SetBackend(std::make_unique<WebHaptics>());
#endif
    static bool resetHooked = false;
    if (!resetHooked) {
        resetHooked = true;
        Engine::AddResetHandler([] {
            if (g_open) g_open->UpdateSize();
        });
    }
    g_open = this;
    UpdateSize();
    return true;
}

void GameWindow::Close() {
    if (g_open == this) g_open = nullptr;
    DebugConsole::ShutdownGraphics();
    _renderer.reset();
    if (_glContext) SDL_GL_DeleteContext(_glContext);
    _glContext = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    // SDL's video system and the GL library stay up to the end of the process (see Open).
    _minimized = _unfocused = false;
}

void GameWindow::UpdateSize() {
    SDL_GL_GetDrawableSize(_window, &_drawable.x, &_drawable.y);
    SDL_GetWindowSize(_window, &_windowSize.x, &_windowSize.y);
    Screen::SetSize(_drawable.x, _drawable.y);
    // A desktop window has no notch or rounded corners.
    Screen::SetSafeArea(Rect{0, 0, float(_drawable.x), float(_drawable.y)});
}

void GameWindow::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _minimized = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
#ifndef __EMSCRIPTEN__
            // A page that lost the keyboard focus is still in view; only a hidden tab pauses.
            _unfocused = true;
#endif
            InputTranslator::Apply(_input.CancelAll());
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _unfocused = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
        default:
            break;
    }
}

void GameWindow::PumpEvents(bool wait) {
    if (!_window) return;
    SDL_Event event;
    bool have = wait ? SDL_WaitEvent(&event) == 1 : SDL_PollEvent(&event) == 1;
    while (have) {
        DebugConsole::ProcessEvent(&event);
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event);
        } else {
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat)
                _screenshotRequested = true;
            // Presses and moves over the console are its own; a release always ends a game press.
            bool mouse = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN;
            if (!(mouse && DebugConsole::WantsMouse()))
                InputTranslator::Apply(_input.Translate(event, _windowSize, _drawable));
        }
        have = SDL_PollEvent(&event) == 1;
    }
}

bool GameWindow::TakeScreenshotRequest() {
    bool requested = _screenshotRequested;
    _screenshotRequested = false;
    return requested;
}

void GameWindow::Render() {
    if (_renderer) _renderer->Render(_drawable.x, _drawable.y);
}

Texture GameWindow::ReadPixels() {
    return _renderer ? _renderer->ReadPixels(_drawable.x, _drawable.y) : Texture{};
}

void GameWindow::DrawOverlay() {
    if (_window) DebugConsole::Draw();
}

void GameWindow::Present() {
    if (!_window) return;
    SDL_GL_SwapWindow(_window);
#ifdef __EMSCRIPTEN__
    // The page hides its loading screen and marks the start time (web/index.html, web/check.mjs).
    static bool first = true;
    if (first) {
        first = false;
        EM_ASM({
            performance.mark('morvane-first-frame');
            if (Module['onFirstFrame']) Module['onFirstFrame']();
        });
    }
#endif
}

}  // namespace engine
