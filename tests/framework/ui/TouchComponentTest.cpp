/*
 * Checks how a touch area turns pointer input into began, moved, ended, exit and cancel events,
 * and how it converts screen positions. Input is fed at screen coordinates and dispatched by
 * stepping a frame, and subscribers append each event to a log that is compared in order. The area
 * follows one pointer at a time, so many tests ask who is followed after a release, a cancel or a
 * disable. The last two cover the camera used for conversions.
 */
#include "framework/ui/TouchComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using tamsel::TouchComponent;
using tamsel::TouchType;

namespace {

class TouchComponentTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1000, 2000);
        auto* canvasGo = GameObject::CreateUI("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
        auto* go = GameObject::CreateUI("Pad", canvasGo->GetTransform());
        go->GetRectTransform()->SetSizeDelta({400, 400});  // centred: 300..700 x 800..1200
        go->AddComponent<Image>();
        touch = go->AddComponent<TouchComponent>();
        // Builds a subscriber that logs the event name with its pointer id, so "began2" tells the
        // second finger from the first. It also checks that the event carries the pad's own
        // transform.
        auto log = [this](const char* what) {
            return [this, what](const PointerEventData& e, Transform* t) {
                EXPECT_EQ(t, touch->GetTransform());
                events.push_back(std::string(what) + std::to_string(e.pointerId));
            };
        };
        touch->OnTouchedBeganEvent.Subscribe(log("began"));
        touch->OnTouchedMovedEvent.Subscribe(log("moved"));
        touch->OnTouchedEndedEvent.Subscribe(log("ended"));
        touch->OnTouchedExitEvent.Subscribe(log("exit"));
        // Cancel arrives as BaseEventData, which is logged without a pointer id.
        touch->OnTouchedCancelEvent.Subscribe(
            [this](const BaseEventData&, Transform*) { events.push_back("cancel"); });
    }
    // Each helper feeds one event and steps one frame, so the log shows what that single event
    // caused.
    void Down(int id, Vector2 p) {
        Input::FeedPointerDown(id, p);
        Step();
    }
    void Move(int id, Vector2 p) {
        Input::FeedPointerMove(id, p);
        Step();
    }
    void Up(int id, Vector2 p) {
        Input::FeedPointerUp(id, p);
        Step();
    }
    using Log = std::vector<std::string>;

    Canvas* canvas = nullptr;
    TouchComponent* touch = nullptr;
    Log events;
};

TEST_F(TouchComponentTest, TapBeginsAndEndsOnRelease) {
    Down(1, {500, 1000});
    EXPECT_EQ(touch->TouchPointerId(), 1);
    Up(1, {500, 1000});
    EXPECT_EQ(events, (Log{"began1", "ended1", "exit1"}));
    EXPECT_EQ(touch->TouchPointerId(), TouchComponent::INVALID_POINTER_ID);
    EXPECT_TRUE(touch->Touches().empty());
}

TEST_F(TouchComponentTest, SecondFingerIsRecordedButFollowsNothing) {
    Down(1, {400, 1000});
    Down(2, {600, 1000});
    EXPECT_EQ(touch->Touches().size(), 2u);
    Move(2, {650, 1050});  // past the drag threshold: the component sees a drag it ignores
    Move(1, {450, 1050});
    Up(1, {450, 1050});
    // Finger 1 has been lifted and finger 2 is still down, yet it is not adopted: this move logs
    // nothing, and its release gives just "exit2". A fresh press is needed before finger 2 can
    // begin a touch.
    Move(2, {600, 1000});
    EXPECT_EQ(touch->TouchPointerId(), TouchComponent::INVALID_POINTER_ID);
    Up(2, {600, 1000});
    Down(2, {600, 1000});
    EXPECT_EQ(events, (Log{"began1", "moved1", "ended1", "exit1", "exit2", "began2"}));
}

TEST_F(TouchComponentTest, EndDragEndsOnlyAfterADrag) {
    touch->_touchType = TouchType::END_DRAG;
    Down(1, {500, 1000});
    Up(1, {500, 1000});
    EXPECT_EQ(events, (Log{"began1", "exit1"}));  // a tap never ends the touch
    events.clear();
    Down(1, {500, 1000});
    // The 60 pixel move is what makes this a drag, so the release now produces "ended1".
    Move(1, {560, 1000});
    Up(1, {560, 1000});
    EXPECT_EQ(events, (Log{"began1", "moved1", "ended1", "exit1"}));
}

TEST_F(TouchComponentTest, NonInteractableIgnoresAllButTheEndOfADrag) {
    touch->_touchType = TouchType::END_DRAG;
    Down(1, {500, 1000});
    Move(1, {560, 1000});
    touch->SetInteractable(false);
    Move(1, {600, 1000});
    Input::FeedPointerUp(1, {600, 1000});
    Step();
    EXPECT_EQ(events,
              (Log{"began1", "moved1"}));  // the release was ignored, so the pointer is still followed
    touch->SetInteractable(true);
    // Pointer 1 is still followed because its release went unheard, so this second press does not
    // begin a touch even though the pad is interactable again.
    Down(2, {500, 1000});
    Move(2, {560, 1000});
    touch->SetInteractable(false);
    Input::FeedPointerCancel(2);
    Step();
    EXPECT_EQ(events, (Log{"began1", "moved1"}));
}

TEST_F(TouchComponentTest, EndDragStillEndsWhenNotInteractableAndNothingIsFollowed) {
    touch->_touchType = TouchType::END_DRAG;
    Down(1, {500, 1000});
    Move(1, {560, 1000});
    // Calling the handlers directly lets the test turn interaction off between the release and the
    // end of the drag, which a fed release would deliver in one step.
    PointerEventData data;
    data.pointerId = 1;
    touch->OnPointerUp(data);  // release handled while interactable
    touch->SetInteractable(false);
    touch->OnEndDrag(data);
    EXPECT_EQ(events, (Log{"began1", "moved1", "ended1"}));
}

TEST_F(TouchComponentTest, CancelAndExitAreReported) {
    Down(1, {500, 1000});
    Move(1, {900, 1000});  // leaves the pad
    Input::FeedPointerCancel(1);
    Step();
    // At x = 900 the pointer is outside 300..700: the exit comes first, but the drag is still
    // reported as a move. The cancel then also ends the touch.
    EXPECT_EQ(events, (Log{"began1", "exit1", "moved1", "cancel", "ended1"}));
}

TEST_F(TouchComponentTest, DisablingForgetsThePointer) {
    Down(1, {500, 1000});
    touch->SetEnabled(false);
    EXPECT_EQ(touch->TouchPointerId(), TouchComponent::INVALID_POINTER_ID);
    EXPECT_TRUE(touch->Touches().empty());
    touch->SetEnabled(true);
    Down(2, {500, 1000});
    // Disabling logs neither an end nor an exit. Finger 1 was never lifted, so finger 2 can begin
    // only because the followed pointer was cleared.
    EXPECT_EQ(events, (Log{"began1", "began2"}));
}

TEST_F(TouchComponentTest, ConversionsUseTheCanvasCamera) {
    EXPECT_EQ(touch->Camera(), nullptr);  // overlay
    // The result is relative to the pad's centre at (500, 1000), giving (50, 100).
    EXPECT_EQ(touch->ConvertPosToTransform({550, 1100}), Vector2(50, 100));
    EXPECT_EQ(touch->ConvertPosToTransform({550, 1100}, GameObject::Create("Plain")->GetTransform()),
              Vector2(0, 0));
    // Each axis is divided by the screen size: 250 / 1000 and 500 / 2000.
    EXPECT_EQ(touch->ScreenKoef({250, 500}), Vector2(0.25f, 0.25f));
    // With no camera the position comes back unchanged.
    EXPECT_EQ(touch->ConvertTo2DWorldPosition({10, 20}), Vector2(10, 20));

    auto* camGo = GameObject::Create("Camera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    touch->InitCamera(cam);
    // The view reaches 5 units up from its centre, and the aspect 1000 / 2000 makes that 2.5 units
    // sideways.
    Vector2 w = touch->ConvertTo2DWorldPosition({1000, 2000});  // top-right corner: (2.5, 5)
    EXPECT_NEAR(w.x, 2.5f, 1e-4f);
    EXPECT_NEAR(w.y, 5, 1e-4f);
    // The second component is taken as depth, not as screen y: the camera at z = -10 plus 4 gives
    // -6, and screen y 0 is the bottom edge, -5.
    Vector3 w3 = touch->ConvertToWorldPoint({500, 4});  // screen (500, 0) at depth 4
    EXPECT_NEAR(w3.x, 0, 1e-4f);
    EXPECT_NEAR(w3.y, -5, 1e-4f);
    EXPECT_NEAR(w3.z, -6, 1e-4f);
}

TEST_F(TouchComponentTest, CameraModeCanvasLendsItsCamera) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    // The canvas changes mode after the component was added, so a camera looked up at that time
    // would be out of date.
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    EXPECT_EQ(touch->Camera(), cam);
    EXPECT_EQ(touch->ParentCanvas(), canvas);
}

}  // namespace
