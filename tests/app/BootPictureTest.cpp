/*
 * Checks the boot screen's pixels against its own layout. LayoutAfter steps the boot scene inside
 * the test process and records where each part sits and its colour, then Shoot runs the real game
 * for the same number of frames at the same size and step and reads back its screenshot. The tests
 * sample the picture at points worked out from the layout, so the two runs must agree on size,
 * step and frame count. Each run gets its own data folder under the test's temporary one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/BuildList.h"
#include "app/GameProcess.h"
#include "app/PictureCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/core/storage/Texture.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"

namespace {

using apptest::PixelIs;
using engine::Color;
using engine::Rect;
using engine::Vector2;

constexpr int WIDTH = 450;
constexpr int HEIGHT = 800;
// The in-process step and the text given to --fixed-dt must stay equal, or the same frame count
// would reach different moments of the boot. At 0.02 s, 16 frames are 0.32 s of game time and 45
// frames are 0.9 s.
constexpr float DT = 0.02f;
constexpr const char* DT_TEXT = "0.02";
constexpr int MID_BOOT_FRAMES = 16;  // services still starting: the bar is shown part-filled
constexpr int BOOTED_FRAMES = 45;    // services done: the buttons are offered

// Plain copies of what a scene object showed, so they stay valid after the scene is gone.
struct Part {
    Rect rect;  // screen pixels, origin bottom-left
    Color color;
    bool active = false;
    float fill = 1;
};

struct BootLayout {
    Part background, tetris, dice, bar, barFill;
};

// The boot scene as the game builds it, stepped as `morvane --fixed-dt` would step it.
BootLayout LayoutAfter(int frames, const std::filesystem::path& dataDir) {
    // Engine, screen, data folder and settings store are process-wide, so they are set before the
    // scene loads and put back after the layout is read.
    engine::Engine::Reset();
    engine::Screen::SetSize(WIDTH, HEIGHT);
    engine::DataFolder::SetOverride(dataDir);
    EXPECT_TRUE(engine::SettingsStore::Open(dataDir));
    Morvane::App::RegisterScenes();
    engine::SceneManager::LoadScene(Morvane::App::BOOT_SCENE);
    for (int i = 0; i < frames; ++i) engine::Engine::Step(DT);

    BootLayout layout;
    engine::Transform* canvas = nullptr;
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->Name() == "BootCanvas") canvas = root->GetTransform();
    EXPECT_NE(canvas, nullptr);
    auto part = [&](const char* path) {
        Part p;
        auto* t = canvas ? canvas->Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        // A missing object yields a default Part, whose active flag is false, so the lookup
        // failure is reported instead of crashing on a null transform.
        if (!t) return p;
        auto* image = t->GetGameObject()->GetComponent<engine::Image>();
        p.rect = t->GetGameObject()->GetRectTransform()->GetScreenRect();
        p.color = image->DrawColor();
        p.active = t->GetGameObject()->ActiveInHierarchy();
        p.fill = image->FillAmount();
        return p;
    };
    layout.background = part("Background");
    layout.tetris = part("SafeArea/TetrisButton");
    layout.dice = part("SafeArea/DiceButton");
    layout.bar = part("SafeArea/ProgressBar");
    layout.barFill = part("SafeArea/ProgressBar/Fill");
    engine::Engine::Reset();
    engine::SettingsStore::Close();
    engine::DataFolder::ClearOverride();
    engine::Screen::Reset();
    return layout;
}

class BootPictureTest : public apptest::TempDirTest {
  protected:
    // Takes the same frame count as LayoutAfter. A picture that cannot be read or decoded comes
    // back as an empty texture, which the callers' size checks are there to stop before any pixel
    // is sampled.
    engine::Texture Shoot(int frames) {
        auto png = dir / ("boot-" + std::to_string(frames) + ".png");
        auto run =
            apptest::RunGame("--frames " + std::to_string(frames) + " --fixed-dt " + std::string(DT_TEXT) +
                                 " --resolution " + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) +
                                 " --screenshot " + png.string() + " --data-dir " + (dir / "game").string(),
                             "SDL_VIDEODRIVER=offscreen");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("screenshot: " + png.string()), std::string::npos) << run.output;
        auto bytes = engine::AtomicFile::Read(png);
        if (!bytes) return {};
        return engine::Texture::Decode(*bytes).value_or(engine::Texture{});
    }
};

TEST_F(BootPictureTest, ProgressBarFillsWhileServicesStart) {
    BootLayout layout = LayoutAfter(MID_BOOT_FRAMES, dir / "layout");
    ASSERT_TRUE(layout.bar.active);
    ASSERT_FALSE(layout.tetris.active);
    // The fill must be well away from both ends so that the filled and the empty part are each
    // wide enough to sample.
    ASSERT_GT(layout.barFill.fill, 0.15f);
    ASSERT_LT(layout.barFill.fill, 0.85f);

    engine::Texture picture = Shoot(MID_BOOT_FRAMES);
    ASSERT_EQ(picture.Width, WIDTH);
    ASSERT_EQ(picture.Height, HEIGHT);
    const Rect bar = layout.bar.rect;
    // Both samples are taken midway through their part, away from the edge between them. With a
    // bar from x 100 to 300 filled to 0.5, the edge is at 200 and the samples at 150 and 250.
    float filledTo = bar.x + bar.width * layout.barFill.fill;
    EXPECT_TRUE(PixelIs(picture, {bar.x + (filledTo - bar.x) / 2, bar.center().y}, layout.barFill.color,
                        "filled part of the bar"));
    EXPECT_TRUE(PixelIs(picture, {(filledTo + bar.xMax()) / 2, bar.center().y}, layout.bar.color,
                        "empty part of the bar"));
    // Inactive parts still have a rect, so the place where a button will appear can be checked for
    // plain background.
    EXPECT_TRUE(PixelIs(picture, layout.tetris.rect.center(), layout.background.color,
                        "the hidden Tetris button's place"));
    EXPECT_TRUE(PixelIs(picture, {2, 2}, layout.background.color, "the background"));
}

TEST_F(BootPictureTest, GameTypeButtonsAppearOnceServicesAreDone) {
    BootLayout layout = LayoutAfter(BOOTED_FRAMES, dir / "layout");
    ASSERT_TRUE(layout.tetris.active);
    ASSERT_TRUE(layout.dice.active);
    ASSERT_FALSE(layout.bar.active);

    engine::Texture picture = Shoot(BOOTED_FRAMES);
    ASSERT_EQ(picture.Width, WIDTH);
    ASSERT_EQ(picture.Height, HEIGHT);
    // The captions sit at the centres; beside them the buttons show their own colour.
    for (const auto& [button, name] :
         {std::pair{layout.tetris, "Tetris button"}, {layout.dice, "Dice button"}}) {
        // One sample lies 8% of the width in from the left edge at mid height, the other 10% of
        // the height up from the bottom at mid width. On a 200 by 100 button that is 16 pixels in
        // and 10 pixels up.
        Vector2 c = button.rect.center();
        EXPECT_TRUE(PixelIs(picture, {button.rect.x + button.rect.width * 0.08f, c.y}, button.color, name));
        EXPECT_TRUE(PixelIs(picture, {c.x, button.rect.y + button.rect.height * 0.1f}, button.color, name));
    }
    EXPECT_TRUE(
        PixelIs(picture, layout.bar.rect.center(), layout.background.color, "the hidden bar's place"));
}

}  // namespace
