/*
 * Gives render tests a real GL context without a visible window. The window and context are made
 * once and kept in statics, while the renderer is rebuilt around each test. A test builds its
 * scene, calls Frame() to step, draw and store the picture, then samples that stored picture with
 * At(), so a change to the scene shows only after another Frame().
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/render/GlRenderer.h"
#include "support/EngineFixture.h"

namespace rendertest {

/// A hidden offscreen window with a GL 3.3 core context, shared by every test of the program, and a
/// fresh renderer and engine world per test. Pixel coordinates in At() have the origin bottom-left,
/// like screen points.
class GlFixture : public testsupport::EngineFixture {
  protected:
    static constexpr int W = 160;
    static constexpr int H = 120;

    static void SetUpTestSuite() {
        // Googletest runs this for each suite using the fixture; later suites find the window and
        // leave.
        if (window) return;
        // SDL picks its video driver in SDL_Init, so the variable has to be set before it. The GL
        // attributes likewise count only if set before the window and context are created.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("render tests", 0, 0, W, H, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
    }

    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NE(context, nullptr);
        SDL_GL_MakeCurrent(window, context);
        engine::Screen::SetSize(W, H);
        // Init needs a current GL context, hence MakeCurrent above.
        renderer = std::make_unique<engine::GlRenderer>();
        std::string error;
        ASSERT_TRUE(renderer->Init(error)) << error;
    }
    void TearDown() override {
        renderer.reset();
        EngineFixture::TearDown();
    }

    /// A camera at `position` looking along +Z.
    engine::Camera* MakeCamera(engine::Vector3 position = {}, engine::Color background = {0, 0, 1, 1}) {
        auto* go = engine::GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition(position);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetBackgroundColor(background);
        return cam;
    }

    /// Steps one frame, draws it and reads it back.
    engine::Texture Frame() {
        Step();
        renderer->Render(W, H);
        image = renderer->ReadPixels(W, H);
        // The returned copy lets a test keep one frame while the next replaces `image`.
        return image;
    }
    engine::Color32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= W || y >= H) {
            ADD_FAILURE() << "pixel " << x << "," << y << " is off the screen";
            return {0, 0, 0, 0};
        }
        // Rows are stored top first, four bytes a pixel, so y is flipped: At(0, 0) starts at byte
        // 119 * 160 * 4 = 76160.
        const uint8_t* p = &image.Pixels[(size_t(H - 1 - y) * W + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Alpha is not compared, and a difference equal to the tolerance still passes.
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    static inline SDL_Window* window = nullptr;
    static inline SDL_GLContext context = nullptr;
    std::unique_ptr<engine::GlRenderer> renderer;
    engine::Texture image;
};

}  // namespace rendertest

namespace engine {
// Lives in Color32's namespace so googletest finds it when printing a failed comparison; the int
// casts print numbers instead of characters.
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
