/*
 * Checks how components turn screen points into points of a rect or of the world, and how canvas
 * scale and camera width are worked out. SetUp fixes a 1000 x 2000 screen and puts one box under a
 * canvas, and the expected numbers follow from those sizes. Cameras are added only by the tests
 * that need them, so the others see the overlay behaviour. Unsuitable input must give a neutral
 * value: null, false, zero or a ratio of 1.
 */
#include "framework/extensions/ComponentExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "framework/extensions/CameraExtensions.h"
#include "support/EngineFixture.h"

using namespace engine;
using tamsel::CameraExtensions;
using tamsel::ComponentExtensions;

namespace {

class ComponentExtensionsTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1000, 2000);
        auto* canvasGo = GameObject::CreateUI("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
        auto* go = GameObject::CreateUI("Box", canvasGo->GetTransform());
        box = go->GetRectTransform();
        box->SetSizeDelta({200, 100});
        // Off centre in x, so that measuring from the middle of the box instead of its pivot gives
        // different results.
        box->SetPivot({0.25f, 0.5f});
    }
    Canvas* canvas = nullptr;
    RectTransform* box = nullptr;
};

// A camera on a plain object has no rect: the lookup gives null, and the calls built on a rect
// answer false or (0, 0) instead of failing.
TEST_F(ComponentExtensionsTest, RectTransformOfAPlainTransformIsNull) {
    auto* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    EXPECT_EQ(ComponentExtensions::RectTransform(plain), nullptr);
    EXPECT_EQ(ComponentExtensions::RectTransform(canvas), canvas->GetRectTransform());
    EXPECT_FALSE(ComponentExtensions::ContainsPos(plain, {0, 0}));
    EXPECT_EQ(ComponentExtensions::ConvertScreenPosToRectTransform(plain, {1, 1}, nullptr), Vector2(0, 0));
}

TEST_F(ComponentExtensionsTest, ContainsPosUsesThePivot) {
    // 200 x 100 with pivot (0.25, 0.5): x in [-50, 150), y in [-50, 50).
    struct Case {
        Vector2 p;
        bool in;
    } cases[] = {{{-50, -50}, true}, {{149.9f, 49.9f}, true}, {{150, 0}, false},
                 {{0, 50}, false},   {{-50.1f, 0}, false},    {{0, 0}, true}};
    // The lower edges belong to the box and the upper ones do not, so two boxes side by side never
    // both contain a point on their shared edge.
    for (auto& c : cases)
        EXPECT_EQ(ComponentExtensions::ContainsPos(box, c.p), c.in) << c.p.x << "," << c.p.y;
}

TEST_F(ComponentExtensionsTest, ScreenPointToRectWithoutACameraIsOverlay) {
    // The pivot sits at the screen centre (500, 1000).
    EXPECT_EQ(ComponentExtensions::ConvertScreenPosToRectTransform(box, {520, 990}, nullptr),
              Vector2(20, -10));
    // With no camera in the scene, the point comes back unchanged.
    EXPECT_EQ(ComponentExtensions::ConvertScreenPosTo2DWorldPos(box, {3, 4}), Vector2(3, 4));
}

TEST_F(ComponentExtensionsTest, MainCameraConvertsToTheWorld) {
    auto* camGo = GameObject::Create("Main");
    // The conversions are not handed this camera, so they have to find it as the main one.
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    // Half the view's height: 2000 pixels show 10 units, 0.005 each. The point (1000, 0) is (500,
    // -1000) from the screen's centre, hence (2.5, -5).
    cam->SetOrthographicSize(5);
    Vector2 w = ComponentExtensions::ConvertScreenPosTo2DWorldPos(box, {1000, 0});
    EXPECT_NEAR(w.x, 2.5f, 1e-4f);
    EXPECT_NEAR(w.y, -5, 1e-4f);
    Vector3 w3 = ComponentExtensions::ConvertScreenPosToWorldPos(box, {500, 10});
    EXPECT_NEAR(w3.y, -5, 1e-4f);
    EXPECT_NEAR(w3.z, 0, 1e-4f);
}

TEST_F(ComponentExtensionsTest, CanvasScaleRatio) {
    EXPECT_NEAR(ComponentExtensions::CanvasScaleRatio(box), 1, 1e-6f);
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({500, 1000});
    // A screen twice the reference size scales the canvas by 2, and the ratio is the inverse. An
    // object outside any canvas gets 1.
    EXPECT_NEAR(ComponentExtensions::CanvasScaleRatio(box), 0.5f, 1e-6f);
    EXPECT_EQ(ComponentExtensions::CanvasScaleRatio(GameObject::Create("Outside")->GetTransform()), 1);
}

TEST_F(ComponentExtensionsTest, CameraBorderX) {
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(8);
    // Half the height times the aspect: 8 * 1000 / 2000 = 4. Halving the viewport's width halves
    // the result.
    EXPECT_NEAR(CameraExtensions::Get2DCameraBorderX(cam), 4, 1e-6f);
    cam->SetRect({0, 0, 0.5f, 1});
    EXPECT_NEAR(CameraExtensions::Get2DCameraBorderX(cam), 2, 1e-6f);
    EXPECT_EQ(CameraExtensions::Get2DCameraBorderX(nullptr), 0);
}

}  // namespace
