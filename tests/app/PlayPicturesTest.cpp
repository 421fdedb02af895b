#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/BootSession.h"
#include "app/CommandLine.h"
#include "app/GameProcess.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/core/storage/Texture.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/view/dice/DiceView.h"
#include "game/view/weapons/TurretView.h"

namespace {

using engine::Color;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using Morvane::View::DiceView;
using Morvane::View::TurretView;

constexpr float DT = 0.02f;
constexpr int MAX_FRAMES = 4000;
// The shot pictured: a few seconds into the level, with the first wall breaking.
constexpr int PICTURED_SHOT = 6;

/// A frame of play at the moment a turret fires, drawn with the shadow map and without it, and
/// where on the screen to look.
struct ShotFrame {
    bool found = false;
    Texture shadowed, unshadowed;
    Vector2 muzzle;
    Color flash;
    /// Points on the surface under the dice that the dice hides from the light and the camera sees.
    std::vector<Vector2> shadowPoints;
};

template <class T>
std::vector<T*> AllInScene() {
    std::vector<T*> found;
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        for (T* t : root->GetComponentsInChildren<T>(true)) found.push_back(t);
    return found;
}

/// The turret that fired this frame: up, its flash's first spot just made.
TurretView* FreshShot() {
    for (TurretView* turret : AllInScene<TurretView>())
        if (turret->IsUp() && turret->GetParts().flash && turret->GetParts().flash->ParticleCount() > 0 &&
            turret->GetParts().flash->Particles().back().age == 0)
            return turret;
    return nullptr;
}

Vector2 OnScreen(const engine::Camera& camera, Vector3 world) {
    Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

/// Surface points in the dice's shadow beyond its own outline on the screen: the shadows, along the
/// light, of points on its top face.
std::vector<Vector2> ShadowPoints(const DiceView& dice, const engine::Camera& camera, Vector3 light,
                                  Vector2 screen) {
    const auto* model = dice._meshRenderer.Get();
    const Vector3 centre = dice.GetTransform()->Position();
    const float half = (model ? model->GetTransform()->LossyScale().y : 0.9f) / 2;
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (float x : {-half, half})
        for (float y : {-half, half})
            for (float z : {-half, half}) {
                Vector2 p = OnScreen(camera, centre + Vector3{x, y, z});
                left = std::min(left, p.x), right = std::max(right, p.x);
                bottom = std::min(bottom, p.y), top = std::max(top, p.y);
            }
    std::vector<Vector2> points;
    for (float u = -0.8f; u < 0.81f; u += 0.4f)
        for (float v = -0.8f; v < 0.81f; v += 0.4f) {
            Vector3 from = centre + Vector3{u * half, half, v * half};
            Vector3 onSurface = from + light * (2 * half / -light.y);
            Vector2 p = OnScreen(camera, onSurface);
            bool hidden = p.x > left - 3 && p.x < right + 3 && p.y > bottom - 3 && p.y < top + 3;
            if (!hidden && p.x > 0 && p.y > 0 && p.x < screen.x && p.y < screen.y) points.push_back(p);
        }
    return points;
}

ShotFrame PlayToAShot(int width, int height, const std::filesystem::path& data) {
    ShotFrame shot;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto parsed = Morvane::App::ParseCommandLine(
        {"--game", "dice", "--autoplay", "--seed", "1", "--fixed-dt", "0.02", "--data-dir", data.string()});
    EXPECT_TRUE(parsed.options) << parsed.error;
    if (!parsed.options) return shot;
    const Morvane::App::Options options = *parsed.options;
    engine::GameWindow window;
    std::string error;
    engine::GameWindow::Options shape;
    shape.Width = width;
    shape.Height = height;
    EXPECT_TRUE(window.Open(shape, error)) << error;
    if (!window.IsOpen()) return shot;
    Morvane::App::BootSession session(options);
    EXPECT_TRUE(session.Start());
    Morvane::App::Autoplay bot(options);
    int frame = 0, shots = 0;
    for (; frame < MAX_FRAMES && !shot.found; ++frame) {
        engine::Engine::Step(DT);
        if (!session.AfterFrame()) break;
        if (!Morvane::App::BootSession::OnGameScene()) continue;
        if (!bot.AfterFrame(DT)) break;
        TurretView* turret = FreshShot();
        auto dice = AllInScene<DiceView>();
        engine::Camera* camera = engine::Camera::Main();
        engine::Light* light = engine::Light::Main();
        if (!turret || dice.empty() || dice[0]->IsMoved() || !camera || !light || ++shots < PICTURED_SHOT)
            continue;
        shot.found = true;
        shot.flash = turret->FlashColor();
        shot.muzzle = OnScreen(*camera, turret->MuzzlePosition() +
                                            turret->GetParts().pivot->Forward() * TurretView::FLASH_AHEAD);
        shot.shadowPoints = ShadowPoints(*dice[0], *camera, light->GetTransform()->Forward().normalized(),
                                         Vector2{float(width), float(height)});
        window.Render();
        shot.shadowed = window.ReadPixels();
        auto mode = engine::RenderSettings::Shadows();
        engine::RenderSettings::SetShadows(engine::ShadowMode::Off);
        window.Render();
        shot.unshadowed = window.ReadPixels();
        engine::RenderSettings::SetShadows(mode);
    }
    session.Finish(frame, frame);
    window.Close();
    return shot;
}

Color At(const Texture& picture, Vector2 point) {
    int x = int(point.x), row = picture.Height - 1 - int(point.y);
    const uint8_t* p = &picture.Pixels[(size_t(row) * size_t(picture.Width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

float Brightness(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

class PlayPicturesTest : public apptest::TempDirTest {};

// A phone's and a tablet's shape, at a shot of a seeded level: the dice's shadow darkens the
// surface it falls on, and the turret's muzzle shows the weapon's flash.
TEST_F(PlayPicturesTest, AShotShowsTheDicesShadowAndTheWeaponsFlashAtItsTurret) {
    struct Shape {
        const char* name;
        int width, height;
    };
    for (Shape shape : {Shape{"phone", 540, 960}, Shape{"tablet", 768, 1024}}) {
        SCOPED_TRACE(shape.name);
        ShotFrame shot = PlayToAShot(shape.width, shape.height, dir / shape.name);
        ASSERT_TRUE(shot.found) << "no shot " << PICTURED_SHOT << " within " << MAX_FRAMES << " frames";
        ASSERT_EQ(shot.shadowed.Width, shape.width);
        ASSERT_EQ(shot.shadowed.Height, shape.height);
        if (const char* folder = std::getenv("MORVANE_PICTURES_DIR"); folder && *folder) {
            auto png = shot.shadowed.EncodePng();
            ASSERT_TRUE(png);
            engine::AtomicFile::Write(
                std::filesystem::path(folder) / (std::string("play-shadows-") + shape.name + ".png"), *png);
        }

        // Somewhere the dice's shadow falls on a lit surface in sight (the screens' panels may cover
        // the rest of it), and nowhere is it lighter.
        ASSERT_FALSE(shot.shadowPoints.empty()) << "the dice's shadow falls out of sight";
        float darkest = 1;
        for (Vector2 p : shot.shadowPoints) {
            float lit = Brightness(At(shot.unshadowed, p)), shaded = Brightness(At(shot.shadowed, p));
            EXPECT_LE(shaded, lit + 0.01f) << "at " << p.x << ", " << p.y;
            if (lit > 0.1f) darkest = std::min(darkest, shaded / lit);
        }
        EXPECT_LT(darkest, 0.75f);

        // The flash's heart, within a few pixels of the muzzle, in the weapon's colour.
        float best = 1e9f;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                Color c = At(shot.shadowed, shot.muzzle + Vector2{float(dx), float(dy)});
                best = std::min(best, std::abs(c.r - shot.flash.r) + std::abs(c.g - shot.flash.g) +
                                          std::abs(c.b - shot.flash.b));
            }
        EXPECT_LT(best, 0.15f) << "flash " << shot.flash.r << ", " << shot.flash.g << ", " << shot.flash.b;
    }
}

}  // namespace
