#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

constexpr int MOUSE = 0;

/// A camera at z = -10 looking at boxes on the z = 0 plane, on a 400 x 400 screen.
class WorldPointerTest : public physicstest::PhysicsFixture {
  protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Screen::SetSize(400, 400);
        auto* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
    }
    /// A recorded box and where it shows on screen.
    Vector2 Target(const std::string& name, Vector3 position) {
        Record(Box(name, position));
        Vector3 screen = camera->WorldToScreenPoint(position);
        return {screen.x, screen.y};
    }
    /// An overlay canvas with one raycast-target image of `size` pixels centred at `center`.
    Image* Panel(Vector2 center, Vector2 size) {
        auto* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::CreateUI("Panel", canvas->GetTransform());
        auto* rt = go->GetRectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return go->AddComponent<Image>();
    }
    Camera* camera = nullptr;
};

// The mouse and two fingers hold three objects at once; each release reaches the object its own
// pointer pressed, wherever the pointer went.
TEST_F(WorldPointerTest, EveryPointerPressesAndReleasesItsOwnObject) {
    Vector2 a = Target("A", {-3, 0, 0});
    Vector2 b = Target("B", {0, 0, 0});
    Vector2 c = Target("C", {3, 0, 0});
    Input::FeedPointerDown(1, a);
    Input::FeedPointerDown(MOUSE, b);
    Step();
    Input::FeedPointerDown(2, c);
    Input::FeedPointerMove(1, c);
    Step();
    Input::FeedPointerUp(1, c);
    Step();
    Input::FeedPointerUp(2, a);
    Input::FeedPointerUp(MOUSE, {0, 0});
    Step();
    EXPECT_THAT(*log, ElementsAre("A: down", "B: down", "C: down", "A: up", "B: up", "C: up"));
}

// A finger pressed and lifted within one frame still presses and releases; a cancelled finger
// ends its press too.
TEST_F(WorldPointerTest, TapsWithinOneFrameAndCancelledFingers) {
    Vector2 a = Target("A", {-3, 0, 0});
    Vector2 b = Target("B", {3, 0, 0});
    Input::FeedPointerDown(1, a);
    Input::FeedPointerUp(1, a);
    Input::FeedPointerDown(2, b);
    Step();
    Input::FeedPointerCancel(2);
    Step();
    Step();
    EXPECT_THAT(*log, ElementsAre("A: down", "A: up", "B: down", "B: up"));
}

TEST_F(WorldPointerTest, PressOverUiStaysInTheUi) {
    Vector2 a = Target("A", {0, 0, 0});
    Image* panel = Panel(a, {100, 100});
    Step();
    for (int pointer : {MOUSE, 3}) {
        Input::FeedPointerDown(pointer, a);
        Step();
        EXPECT_TRUE(EventSystem::IsPointerOverGameObject(pointer));
        Input::FeedPointerUp(pointer, a);
        Step();
    }
    EXPECT_TRUE(log->empty());

    // A graphic that takes no rays, or a panel somewhere else, lets the press through.
    panel->SetRaycastTarget(false);
    Input::FeedPointerDown(1, a);
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
    panel->SetRaycastTarget(true);
    panel->GetRectTransform()->SetAnchoredPosition({50, 50});
    Input::FeedPointerDown(2, a);
    Step();
    // Releasing over the UI still ends the press made in the world.
    Input::FeedPointerUp(1, {50, 50});
    Input::FeedPointerUp(2, {50, 50});
    Step();
    EXPECT_THAT(*log, ElementsAre("A: down", "A: down", "A: up", "A: up"));
}

}  // namespace
