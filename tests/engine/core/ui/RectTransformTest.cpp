/*
 * Checks how anchors, offsets, pivots and canvas scaling turn into rectangles, with the expected
 * values worked out by hand, mostly for a 1080 x 1920 screen. GetRect is relative to the element's
 * own pivot in canvas units, while GetScreenRect is in pixels from the lower-left corner of the
 * screen. No test runs a frame between a write and a read, so each result must already be up to
 * date when it is asked for.
 */
#include "engine/core/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/ui/RectTransformUtility.h"
#include "engine/core/ui/UiFixture.h"

using namespace engine;

namespace {

// The tolerance is absolute, a thousandth of a pixel or canvas unit.
void ExpectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class RectTransformTest : public uitest::UiFixture {};

TEST_F(RectTransformTest, RootCanvasCoversTheScreen) {
    RectTransform* root = canvas->GetRectTransform();
    // The canvas pivot is at its centre, so the rect starts at minus half the screen size.
    ExpectRect(root->GetRect(), -540, -960, 1080, 1920);
    ExpectRect(root->GetScreenRect(), 0, 0, 1080, 1920);
}

TEST_F(RectTransformTest, StretchedElementIsParentRectMinusOffsets) {
    auto* rt = GameObject::CreateUI("Panel", canvas->GetTransform())->GetRectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // The width is 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 = 1860. With a centred
    // pivot the rect starts at -520, -930.
    ExpectRect(rt->GetRect(), -520, -930, 1040, 1860);
    ExpectRect(rt->GetScreenRect(), 10, 20, 1040, 1860);
    EXPECT_EQ(rt->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, CornerAnchorAndPivotPlaceTheElement) {
    auto* rt = GameObject::CreateUI("Badge", canvas->GetTransform())->GetRectTransform();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({100, 50});
    rt->SetAnchoredPosition({-5, -5});
    ExpectRect(rt->GetRect(), -100, -50, 100, 50);
    // The pivot is 5 pixels inside the screen corner, at 1075, 1915. As it is the element's own
    // upper-right corner, the rect begins one full size lower, at 975, 1865.
    ExpectRect(rt->GetScreenRect(), 975, 1865, 100, 50);
    EXPECT_NEAR(rt->Position().x, 1075, 1e-3f);
    EXPECT_NEAR(rt->Position().y, 1915, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    auto* panel = Element("Panel", {540, 960}, {400, 400});
    auto* child = GameObject::CreateUI("Close", panel)->GetRectTransform();
    child->SetAnchors({1, 1}, {1, 1});
    child->SetSizeDelta({20, 20});
    child->SetAnchoredPosition({-10, -10});
    // The panel's upper-right corner is at 740, 1160, so the child's centre is at 730, 1150 and
    // its rect starts 10 lower on both axes.
    ExpectRect(child->GetScreenRect(), 720, 1140, 20, 20);
    panel->SetSizeDelta({600, 400});
    // The panel widens by 200 around its centre, which moves its right edge by 100 and the child
    // with it.
    ExpectRect(child->GetScreenRect(), 820, 1140, 20, 20);
    EXPECT_EQ(child->AnchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, ScreenSizeChangeIsSeenWithoutAFrame) {
    auto* rt = GameObject::CreateUI("Full", canvas->GetTransform())->GetRectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Screen::SetSize(1920, 1080);
    ExpectRect(rt->GetScreenRect(), 0, 0, 1920, 1080);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    auto* rt = GameObject::CreateUI("Half", canvas->GetTransform())->GetRectTransform();
    rt->SetAnchors({0, 0}, {0.5f, 1});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    // The size delta is what is added to the anchor span. Half of 1080 is 540, so a width of 300
    // needs -240, and the full height of 1920 needs -1820 to leave 100.
    EXPECT_NEAR(rt->SizeDelta().x, 300 - 540, 1e-3f);
    EXPECT_NEAR(rt->SizeDelta().y, 100 - 1920, 1e-3f);
    EXPECT_NEAR(rt->GetRect().width, 300, 1e-3f);
    EXPECT_NEAR(rt->GetRect().height, 100, 1e-3f);
}

TEST_F(RectTransformTest, WritingTheLocalPositionMovesTheAnchoredPosition) {
    auto* rt = Element("Box", {100, 100}, {10, 10});
    rt->SetLocalPosition({-440, -860, 0});  // local to the centre-pivoted canvas
    // The canvas centre is at 540, 960, so the local point -440, -860 is 100, 100 from the
    // lower-left anchor.
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(100, 100));
    rt->SetPosition({300, 400, 0});
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(300, 400));
    ExpectRect(rt->GetScreenRect(), 295, 395, 10, 10);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
    auto* panel = Element("Panel", {300, 300}, {200, 200});
    auto* box = Element("Box", {700, 700}, {10, 10});
    box->SetParent(panel, true);
    ExpectRect(box->GetScreenRect(), 695, 695, 10, 10);
    // The panel covers 200 to 400, so the box at 700 is 500 away from its new anchor. The anchored
    // position is recomputed to keep the box where it was on screen.
    EXPECT_NEAR(box->AnchoredPosition().x, 500, 1e-3f);  // from the panel's lower-left anchor
}

// One setting for the scale-with-screen mode: match 0 follows the width ratio, match 1 the height
// ratio, and expected is the number of pixels per canvas unit.
struct ScaleCase {
    Vector2 reference;
    float match;
    float expected;
};

TEST_F(RectTransformTest, ScaleWithScreenSizeBlendsWidthAndHeightRatios) {
    // With a 1080 x 960 reference the ratios are 1 for width and 2 for height. Halfway the blend
    // is geometric, the square root of 1 x 2 = 1.41421, not the average of 1.5.
    const ScaleCase cases[] = {
        {{540, 960}, 0, 2},
        {{540, 960}, 1, 2},
        {{1080, 960}, 0, 1},
        {{1080, 960}, 1, 2},
        {{1080, 960}, 0.5f, 1.41421f},
    };
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    for (auto& c : cases) {
        canvas->SetReferenceResolution(c.reference);
        canvas->SetMatchWidthOrHeight(c.match);
        Rect r = canvas->GetRectTransform()->GetRect();
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);
        // The canvas rect is measured in units, so it shrinks as the scale grows, while the screen
        // rect below stays the whole screen.
        EXPECT_NEAR(r.width, 1080 / c.expected, 1e-2f);
        EXPECT_NEAR(r.height, 1920 / c.expected, 1e-2f);
        ExpectRect(canvas->GetRectTransform()->GetScreenRect(), 0, 0, 1080, 1920);
    }
}

TEST_F(RectTransformTest, ExpandKeepsTheWholeReferenceOnScreenAndGrowsTheOtherWay) {
    struct Shape {
        int width, height;
        float scale;
        Vector2 canvasSize;
    };
    // Expand takes the smaller ratio. At 1080 x 2400 the ratios are 2 and 2.5, so the scale is 2
    // and the canvas 540 x 1200. At 768 x 1024 the height ratio of 1.0667 wins, giving 720 x 960.
    const Shape shapes[] = {
        {540, 960, 1, {540, 960}},
        {1080, 2400, 2, {540, 1200}},
        {768, 1024, 1.0f + 1 / 15.0f, {720, 960}},
        {960, 540, 0.5625f, {1706.67f, 960}},
    };
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetMatchMode(engine::ScreenMatchMode::Expand);
    canvas->SetReferenceResolution({540, 960});
    auto* corner = GameObject::CreateUI("Corner", canvas->GetTransform())->GetRectTransform();
    corner->SetAnchors({1, 1}, {1, 1});
    // With anchor and pivot both in the upper-right corner, the element ends exactly at the
    // screen's edge, and only its size depends on the scale.
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({100, 50});
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        engine::Screen::SetSize(s.width, s.height);
        Rect r = canvas->GetRectTransform()->GetRect();
        EXPECT_NEAR(canvas->ScaleFactor(), s.scale, 1e-4f);
        EXPECT_NEAR(r.width, s.canvasSize.x, 1e-2f);
        EXPECT_NEAR(r.height, s.canvasSize.y, 1e-2f);
        // An element anchored to a corner follows the screen's corner.
        ExpectRect(corner->GetScreenRect(), s.width - 100 * s.scale, s.height - 50 * s.scale, 100 * s.scale,
                   50 * s.scale);
    }
}

TEST_F(RectTransformTest, ScaledCanvasElementCoversScaledPixels) {
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({540, 960});
    auto* rt = GameObject::CreateUI("Box", canvas->GetTransform())->GetRectTransform();
    rt->SetSizeDelta({100, 100});
    // Both ratios are 2, so 100 units cover 200 pixels around the screen centre at 540, 960.
    ExpectRect(rt->GetScreenRect(), 440, 860, 200, 200);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {560, 1000}, nullptr, local));
    // The conversion back divides by the scale: (560 - 540) / 2 = 10, and (1000 - 960) / 2 = 20.
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
}

TEST_F(RectTransformTest, CameraCanvasMapsScreenPointsThroughItsCamera) {
    auto* camGo = GameObject::Create("Camera");
    camGo->GetTransform()->SetPosition({3, 4, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    auto* cc = MakeCanvas("CameraCanvas");
    cc->SetRenderMode(RenderMode::ScreenSpaceCamera);
    cc->SetWorldCamera(cam);
    // The camera is at z = -10, so a plane distance of 10 puts the canvas at z = 0, which is
    // checked below.
    cc->SetPlaneDistance(10);
    RectTransform* root = cc->GetRectTransform();
    ExpectRect(root->GetRect(), -540, -960, 1080, 1920);
    EXPECT_NEAR(root->Position().z, 0, 1e-4f);
    // An orthographic size of 5 is half the view's height, so 1920 canvas units are squeezed into
    // 10 world units.
    EXPECT_NEAR(root->LossyScale().y, 10.0f / 1920, 1e-6f);

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {540, 960}, cam, local));
    EXPECT_NEAR(local.x, 0, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {0, 0}, cam, local));
    // One world unit is 192 canvas units here, which magnifies rounding errors, so the tolerance
    // is wider than elsewhere.
    EXPECT_NEAR(local.x, -540, 1e-1f);
    EXPECT_NEAR(local.y, -960, 1e-1f);
    ExpectRect(root->GetScreenRect(), 0, 0, 1080, 1920);

    camGo->GetTransform()->SetPosition({0, 0, -10});  // the canvas follows its camera
    EXPECT_NEAR(root->GetRect().width, 1080, 1e-3f);
    EXPECT_NEAR(root->Position().x, 0, 1e-4f);
}

TEST_F(RectTransformTest, ParallelRayHasNoLocalPoint) {
    auto* rt = Element("Edge", {540, 960}, {100, 100});
    // Turned by 90 degrees about y, the rectangle's plane contains the viewing direction. The ray
    // runs along it and has no single crossing point, so both functions must report failure.
    rt->SetRotation(Quaternion::Euler(0, 90, 0));
    Vector2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {540, 960}, nullptr, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {540, 960}, nullptr));
}

}  // namespace
