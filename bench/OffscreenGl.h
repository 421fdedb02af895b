#pragma once

#include <SDL.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "engine/render/GlRenderer.h"

namespace benchsupport {

/// A hidden GL 3.3 core window (offscreen unless SDL_VIDEODRIVER says otherwise) and our renderer
/// on it. `renderer` is null, and `error` says why, when either cannot be made.
struct OffscreenGl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::string error;

    OffscreenGl(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) {
            error = SDL_GetError();
            return;
        }
        renderer = std::make_unique<engine::GlRenderer>();
        if (!renderer->Init(error)) renderer.reset();
    }
    ~OffscreenGl() {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
};

}  // namespace benchsupport
