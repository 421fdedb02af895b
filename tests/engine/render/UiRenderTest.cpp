/*
 * Draws canvas UI into the GL fixture's screen and judges it by single pixels. Each test puts
 * elements under the canvas made in SetUp, calls Frame(), and reads colours with At(), where y
 * counts up from the bottom. Blue is the camera's background, so a blue pixel means that nothing
 * was drawn there. A change made after Frame() shows only in the next Frame(). Tests that need a
 * picture register a texture under a name first and give the Image a Sprite of the same name.
 */
#include "GlFixture.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RichText.h"
#include "engine/core/ui/Text.h"
#include "engine/render/SpriteLibrary.h"

using namespace engine;

namespace {

constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 RED{255, 0, 0, 255};

class UiRenderTest : public rendertest::GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        MakeCamera();
        canvasObject = GameObject::CreateUI("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        // "icon" and "frame" are registered through static calls and would otherwise outlast the
        // test that made them.
        SpriteLibrary::Clear();
        GlFixture::TearDown();
    }
    /// An element covering the pixels (x, y) .. (x + w, y + h) of the screen.
    GameObject* Element(float x, float y, float w, float h, Transform* parent = nullptr) {
        // Without a parent the element goes straight under the shared canvas. Positions count from
        // the parent's lower-left corner; they equal screen pixels here because the parents in use
        // start at (0, 0).
        auto* go = GameObject::CreateUI("Element", parent ? parent : canvasObject->GetTransform());
        auto* rt = go->GetRectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return go;
    }
    Image* MakeImage(float x, float y, float w, float h, Color c, Transform* parent = nullptr) {
        auto* img = Element(x, y, w, h, parent)->AddComponent<Image>();
        img->SetColor(c);
        return img;
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiRenderTest, ImageFillsTheRectWithItsColourOverThe3D) {
    MakeImage(20, 10, 40, 30, Color::red());
    Frame();
    // The rect covers x 20 .. 60 and y 10 .. 40. The red samples lie one pixel in from its
    // corners, the blue ones just past its right and top edges.
    EXPECT_EQ(At(21, 11), RED);
    EXPECT_EQ(At(58, 38), RED);
    EXPECT_EQ(At(61, 20), BLUE);
    EXPECT_EQ(At(30, 41), BLUE);
}

TEST_F(UiRenderTest, FilledImagesShowOnlyTheirFilledPart) {
    struct Case {
        // The origin picks the side the fill grows from: for Horizontal, 0 is the left and 1 the
        // right. `filled` and `empty` are points that must show the image and the background, with
        // y upwards.
        Image::FillMethod method;
        int origin;
        float amount;
        Vector2 filled, empty;  // fractions of the rect
    };
    // Vertical at 0.3 fills the lowest 30 %, so 0.1 is red and 0.5 is not. Three quarters of the
    // radial turn cover lower left, upper left and upper right, which leaves only the lower right
    // empty.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {Image::FillMethod::Horizontal, 1, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {Image::FillMethod::Vertical, 0, 0.3f, {0.5f, 0.1f}, {0.5f, 0.5f}},
        // From the bottom, clockwise a quarter turn: the lower-left quadrant.
        {Image::FillMethod::Radial360, 0, 0.25f, {0.3f, 0.2f}, {0.7f, 0.2f}},
        {Image::FillMethod::Radial360, 0, 0.75f, {0.7f, 0.7f}, {0.7f, 0.2f}},
    };
    for (const Case& c : cases) {
        Image* img = MakeImage(40, 20, 80, 80, Color::red());
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        Frame();
        // The fraction (0.25, 0.5) of the 80 x 80 rect becomes pixel (40 + 20, 20 + 40) = (60,
        // 60).
        auto px = [](Vector2 f) { return std::pair{40 + int(f.x * 80), 20 + int(f.y * 80)}; };
        auto [fx, fy] = px(c.filled);
        auto [ex, ey] = px(c.empty);
        EXPECT_EQ(At(fx, fy), RED) << "method " << int(c.method) << " amount " << c.amount;
        EXPECT_EQ(At(ex, ey), BLUE) << "method " << int(c.method) << " amount " << c.amount;
        // The image has to be gone before the next case draws in the same place: the left half
        // filled by the first case is just where the second expects blue.
        Object::DestroyImmediate(img->GetGameObject());
    }
}

TEST_F(UiRenderTest, CameraCanvasesLandOnTheSamePixelsAsOverlayOnes) {
    // The canvas now lies on a plane 10 units in front of the camera and is drawn through it, yet
    // its units must still match screen pixels.
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(Camera::Main());
    canvas->SetPlaneDistance(10);
    MakeImage(20, 10, 40, 30, Color::red());
    Frame();
    // The same rect as in the overlay test, sampled a little further from its edges to leave room
    // for rounding in the projection.
    EXPECT_EQ(At(22, 12), RED);
    EXPECT_EQ(At(57, 37), RED);
    EXPECT_EQ(At(63, 20), BLUE);
    EXPECT_EQ(At(30, 43), BLUE);
}

TEST_F(UiRenderTest, CanvasGroupAlphaFadesEverythingBelowIt) {
    // The group covers the whole screen from (0, 0), so the child's position is still a screen
    // position.
    auto* group = Element(0, 0, W, H);
    auto* cg = group->AddComponent<CanvasGroup>();
    MakeImage(10, 10, 50, 50, Color::red(), group->GetTransform());
    cg->SetAlpha(0);
    Frame();
    // A coarse grid is enough to find a 50 x 50 image. ASSERT stops at the first wrong pixel
    // instead of reporting hundreds.
    for (int y = 0; y < H; y += 7)
        for (int x = 0; x < W; x += 7) ASSERT_EQ(At(x, y), BLUE) << x << "," << y;
    cg->SetAlpha(0.5f);
    Frame();
    // Half of red over blue is 127.5 in both channels; the tolerance of 3 takes up the rounding.
    EXPECT_TRUE(Near(At(30, 30), {128, 0, 127, 255}, 3)) << At(30, 30);
}

TEST_F(UiRenderTest, LaterSiblingsAndHigherSortingOrdersDrawOnTop) {
    MakeImage(10, 10, 60, 60, Color::red());
    MakeImage(40, 40, 60, 60, Color::green());
    auto* topObject = GameObject::CreateUI("Top");
    auto* top = topObject->AddComponent<Canvas>();
    top->SetSortingOrder(5);
    MakeImage(0, 0, 20, 20, Color::white(), topObject->GetTransform());
    canvas->SetSortingOrder(1);  // still below the other canvas though it was made first
    Frame();
    // (50, 50) lies in both the red and the green image, and the later sibling wins. (15, 15) lies
    // in red and white, where order 5 beats order 1. Only red covers (30, 30).
    EXPECT_EQ(At(50, 50), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(15, 15), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(30, 30), RED);
}

TEST_F(UiRenderTest, HiddenOrDisabledGraphicsDrawNothing) {
    // Two ways to hide a graphic: the component alone is disabled, or its whole object is
    // inactive. Both images fill the screen, so one sample in the middle would show either.
    Image* disabled = MakeImage(0, 0, W, H, Color::red());
    disabled->SetEnabled(false);
    Image* inactive = MakeImage(0, 0, W, H, Color::red());
    inactive->GetGameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), BLUE);
}

TEST_F(UiRenderTest, SpriteImagesSampleTheirRegisteredTexture) {
    // Top half yellow, bottom half cyan: also checks the picture is not upside down.
    Texture px{2, 2, {255, 255, 0, 255, 255, 255, 0, 255, 0, 255, 255, 255, 0, 255, 255, 255}};
    auto tex = std::make_shared<Texture2D>(px);
    tex->SetFilter(Texture2D::Filter::Point);
    // The name is the only link between the texture and the sprite set on the image below.
    SpriteLibrary::Register("icon", tex);
    Image* img = MakeImage(0, 0, 80, 80, Color::white());
    img->SetSprite(Sprite("icon", {2, 2}));
    Frame();
    // The first row of the pixel data is the top one, so yellow must appear at y 60, in the upper
    // half of the 80-pixel image.
    EXPECT_EQ(At(40, 60), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(At(40, 20), (Color32{0, 255, 255, 255}));
}

TEST_F(UiRenderTest, SlicedImagesKeepTheirBordersThin) {
    // 3 x 3 picture: a red frame one pixel wide around a green centre.
    Texture px{3, 3, std::vector<uint8_t>(36, 255)};
    // Index 4 is row 1, column 1, the middle of nine. Alpha is not written because the fill with
    // 255 already made it opaque.
    for (int i = 0; i < 9; ++i) {
        bool centre = i == 4;
        px.Pixels[i * 4] = centre ? 0 : 255;
        px.Pixels[i * 4 + 1] = centre ? 255 : 0;
        px.Pixels[i * 4 + 2] = 0;
    }
    auto tex = std::make_shared<Texture2D>(px);
    tex->SetFilter(Texture2D::Filter::Point);
    SpriteLibrary::Register("frame", tex);
    Sprite sprite("frame", {3, 3});
    // Here the border comes with the sprite itself, not from a sheet's manifest.
    sprite.border = {1, 1, 1, 1};
    Image* img = MakeImage(10, 10, 90, 60, Color::white());
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    Frame();
    constexpr Color32 GREEN{0, 255, 0, 255};
    // The image spans x 10 .. 100 and y 10 .. 70. Columns 10 and 99 are its outermost and red; two
    // pixels further in, at 12 and 97, the centre has begun.
    EXPECT_EQ(At(10, 40), RED);
    EXPECT_EQ(At(12, 40), GREEN);
    EXPECT_EQ(At(99, 40), RED);
    EXPECT_EQ(At(97, 40), GREEN);
    EXPECT_EQ(At(50, 69), RED);
    EXPECT_EQ(At(50, 67), GREEN);
}

TEST_F(UiRenderTest, TextDrawsInsideItsRectWithItsColour) {
    // The white backdrop is needed by the scan for ink below, which looks at red alone: the blue
    // background has red 0 and would count as ink.
    MakeImage(0, 0, W, H, Color::white());
    auto* label = Element(20, 40, 120, 40)->AddComponent<Text>();
    label->SetText("Hello");
    label->SetFontSize(24);
    label->SetColor(Color::black());
    label->SetAlignment(TextAnchor::MiddleCenter);
    Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Color32 c = At(x, y);
            bool dark = c.r < 128 && c.g < 128 && c.b < 128;
            bool in = x >= 20 && x < 140 && y >= 40 && y < 80;
            (in ? inside : outside) += dark;
        }
    // Enough dark pixels show that glyphs were drawn at all; none outside shows that they stay
    // within the rect.
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);
    // Centred: the ink's extent matches the measured width, around the rect's centre.
    int minX = W, maxX = 0;
    for (int y = 40; y < 80; ++y)
        for (int x = 20; x < 140; ++x)
            if (At(x, y).r < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    float width = label->PreferredWidth();
    // The rect's centre is at x 20 + 120 / 2 = 80, so a text 60 wide should have ink from about 50
    // to 110. The 3 pixels allow for soft edges and the space around glyphs.
    EXPECT_NEAR(minX, 80 - width / 2, 3);
    EXPECT_NEAR(maxX, 80 + width / 2, 3);
}

TEST_F(UiRenderTest, RichTextColourTagsColourTheirRuns) {
    auto* label = Element(0, 0, W, H)->AddComponent<RichText>();
    label->SetText("<color=#FF0000>WWW</color><color=#00FF00>WWW</color>");
    label->SetFontSize(40);
    label->SetAlignment(TextAnchor::MiddleLeft);
    Frame();
    int red = 0, green = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Color32 c = At(x, y);
            // Only nearly pure colours count, so glyph edges blended with the blue background are
            // mostly passed over and the background itself matches neither test.
            if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
            if (c.g > 200 && c.r < 60 && c.b < 60) ++green;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
}

}  // namespace
