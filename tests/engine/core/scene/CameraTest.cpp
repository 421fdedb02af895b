/*
 * Checks Camera's conversions between world, viewport and screen space against numbers worked out
 * by hand. The tests build their cameras with MakeCamera on a 1000 x 500 screen, so a full-screen
 * camera has aspect 2 and its centre pixel is (500, 250). A screen point carries the distance
 * along the camera's forward axis in z, and the inverse conversions need that distance to find the
 * world point again. The last test leaves projection aside and covers how the main camera is
 * chosen.
 */
#include "engine/core/scene/Camera.h"
#include "support/VectorAsserts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectVec(Vector3 a, Vector3 b, float eps = 1e-3f) {
    testsupport::ExpectNear(a, b, eps);
}

class CameraTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1000, 500);
    }
    // The default tag makes the camera a candidate for Camera::Main(); pass another tag to keep it
    // out of that choice.
    Camera* MakeCamera(Vector3 position, const char* tag = "MainCamera") {
        auto* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->GetTransform()->SetPosition(position);
        return go->AddComponent<Camera>();
    }
};

// Perspective, 90 degrees vertical, aspect 2: at distance 10 the view is 40 x 20 world units.
TEST_F(CameraTest, PerspectiveProjectsKnownPoints) {
    Camera* cam = MakeCamera({0, 0, 0});
    cam->SetFieldOfView(90);
    ExpectVec(cam->WorldToScreenPoint({0, 0, 10}), {500, 250, 10});
    ExpectVec(cam->WorldToScreenPoint({10, 0, 10}), {750, 250, 10});
    ExpectVec(cam->WorldToScreenPoint({-20, -10, 10}), {0, 0, 10});
    // At distance 2 the view reaches 4 units sideways and 2 up from its centre, so (2, 1) lies
    // halfway to each edge: 500 + 250 and 250 + 125.
    ExpectVec(cam->WorldToScreenPoint({2, 1, 2}), {750, 375, 2});
    ExpectVec(cam->ScreenToWorldPoint({500, 250, 10}), {0, 0, 10});
    ExpectVec(cam->ScreenToWorldPoint({0, 0, 10}), {-20, -10, 10});
    ExpectVec(cam->ScreenToWorldPoint({1000, 500, 5}), {10, 5, 5});
    ExpectVec(cam->ViewportToWorldPoint({0.5f, 0.5f, 7}), {0, 0, 7});
}

TEST_F(CameraTest, RayThroughAPixelStartsOnTheNearPlane) {
    Camera* cam = MakeCamera({1, 2, 3});
    cam->SetFieldOfView(90);
    cam->SetNearClipPlane(0.5f);
    Ray ray = cam->ScreenPointToRay({750, 500});  // viewport (0.75, 1): direction (1, 1, 1)
    float k = 1 / std::sqrt(3.0f);
    ExpectVec(ray.direction, {k, k, k});
    // The near distance is measured along the forward axis, not along the ray: 0.5 forward means
    // 0.5 sideways and 0.5 up too, added to (1, 2, 3).
    ExpectVec(ray.origin, {1.5f, 2.5f, 3.5f});
    ExpectVec(cam->ScreenPointToRay({500, 250}).direction, {0, 0, 1});
}

TEST_F(CameraTest, OrthographicMapsTheViewRectangle) {
    Camera* cam = MakeCamera({0, 0, -10});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);  // 10 high, 20 wide
    ExpectVec(cam->WorldToScreenPoint({10, 5, 0}), {1000, 500, 10});
    // Depth 40 does not pull the point towards or away from the centre, and z still reports the
    // distance from the camera at -10.
    ExpectVec(cam->WorldToScreenPoint({0, 0, 30}), {500, 250, 40});
    // Pixel (250, 125) is a quarter of the way across and up: -10 + 20 / 4 = -5 and -5 + 10 / 4 =
    // -2.5.
    ExpectVec(cam->ScreenToWorldPoint({250, 125, 10}), {-5, -2.5f, 0});
    Ray ray = cam->ScreenPointToRay({250, 125});
    ExpectVec(ray.direction, {0, 0, 1});
    ExpectVec(ray.origin, {-5, -2.5f, -10 + cam->NearClipPlane()});
}

TEST_F(CameraTest, RotatedCameraLooksAlongItsForward) {
    Camera* cam = MakeCamera({0, 0, 0});
    cam->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));  // +Z turns to +X
    ExpectVec(cam->WorldToScreenPoint({10, 0, 0}), {500, 250, 10});
    ExpectVec(cam->ScreenToWorldPoint({500, 250, 4}), {4, 0, 0});
    EXPECT_LT(cam->WorldToScreenPoint({-10, 0, 0}).z, 0);  // behind
}

TEST_F(CameraTest, ViewportRectLimitsThePixelRect) {
    Camera* cam = MakeCamera({0, 0, 0});
    cam->SetRect({0.5f, 0, 0.5f, 1});
    Rect p = cam->PixelRect();
    // The right half of the screen is 500 x 500, hence aspect 1, and its centre is pixel 500 + 250
    // = 750. Pixels stay relative to the whole screen.
    EXPECT_EQ(p, Rect(500, 0, 500, 500));
    EXPECT_NEAR(cam->Aspect(), 1, 1e-6f);
    ExpectVec(cam->WorldToScreenPoint({0, 0, 10}), {750, 250, 10});
    ExpectVec(cam->ScreenToWorldPoint({750, 250, 3}), {0, 0, 3});
}

TEST_F(CameraTest, MatricesAgreeWithTheConversions) {
    Camera* cam = MakeCamera({3, -1, -4});
    cam->GetTransform()->SetRotation(Quaternion::Euler(20, -30, 0));
    Vector3 world{2, 1, 6};
    Vector3 ndc = (cam->ProjectionMatrix() * cam->WorldToCameraMatrix()).MultiplyPoint(world);
    Vector3 screen = cam->WorldToScreenPoint(world);
    // Normalised coordinates run from -1 to 1, so they are shifted and scaled to pixels before the
    // comparison.
    EXPECT_NEAR((ndc.x + 1) / 2 * 1000, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y + 1) / 2 * 500, screen.y, 1e-2f);
    ExpectVec(cam->ScreenToWorldPoint(screen), world, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = MakeCamera({0, 0, 0}, "Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera({0, 0, 0});
    Camera* second = MakeCamera({0, 0, 0});
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // Switching off the object rules the camera out although its own enabled flag is still on.
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    Object::DestroyImmediate(second->GetGameObject());
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    // The untagged camera counts here as well; the tag matters to Main() alone.
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    (void)other;
}

}  // namespace
