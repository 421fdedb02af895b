/*
 * Drives the input system by feeding raw events and stepping frames. Feeds only queue: a Step
 * applies them, and the getters then describe that frame, with down and up edges lasting a single
 * frame. Pointer 0 is the mouse, while the other pointers used here appear as touches that pass
 * through phases and vanish the frame after they end. A second press of the same key or pointer in
 * a frame is held over, so that no edge is lost.
 */
#include "engine/core/input/Input.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineFixture {};

TEST_F(InputTest, FedEventsTakeEffectOnTheNextFrameAndEdgesLastOneFrame) {
    Input::FeedPointerDown(0, {10, 20});
    // The press is still queued, so nothing shows before the Step.
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(10, 20, 0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedPointerUp(0, {15, 25});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(15, 25, 0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(15, 25, 0));  // the mouse stays known
    // The mouse pointer is not counted among the touches.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBothEdges) {
    Input::FeedPointerDown(0, {1, 1});
    Input::FeedPointerUp(0);
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedKey(KeyCode::Space, false);
    Step();
    // A quick tap must not disappear: both edges show in the same frame although the button ends
    // up not held.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, SecondPressInTheSameFrameWaitsForTheNext) {
    Input::FeedKey(KeyCode::A, true);
    Step();
    // A was held from the frame before. This frame takes the release, and the new press waits so
    // that the release can be seen first.
    Input::FeedKey(KeyCode::A, false);
    Input::FeedKey(KeyCode::A, true);
    Input::FeedPointerDown(1, {5, 5});
    Input::FeedPointerUp(1);
    Input::FeedPointerDown(1, {6, 6});
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    ASSERT_EQ(Input::TouchCount(), 1);
    // Down and up fitted into one frame, so the touch already reads Ended; the second down is
    // still waiting.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The position comes from the second press at 6, 6, not from the tap before it.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(6, 6));
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    Input::FeedPointerDown(3, {100, 100});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    // Both moves fall into one frame and add up: from 100, 100 to 130, 90 gives a delta of 30,
    // -10.
    Input::FeedPointerMove(3, {110, 100});
    Input::FeedPointerMove(3, {130, 90});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    // A frame without events for a held finger turns it Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedPointerUp(3);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The release was fed without a position, so the last known one stays.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 90));
    // An ended touch is listed for one frame so that callers can see it, and only then removed.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, CancelEndsTheTouchAsCanceled) {
    Input::FeedPointerDown(1, {1, 1});
    Input::FeedPointerDown(2, {2, 2});
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Input::FeedPointerCancel(1);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // A cancel also sets the pointer's up flag, so code waiting for a release sees one.
    EXPECT_TRUE(Input::GetPointer(1)->up);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The remaining touch has moved down to index 0, so a finger must be followed by its fingerId
    // and not by its index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, StrayEventsAreIgnored) {
    // None of these has a matching press, so they may create neither a touch nor an up edge.
    Input::FeedPointerUp(4, {1, 1});
    Input::FeedPointerMove(4, {1, 1});
    Input::FeedKey(KeyCode::Escape, false);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Input::FeedPointerMove(0, {7, 8});  // the mouse hovers without a press
    Step();
    EXPECT_EQ(Input::MousePosition(), Vector3(7, 8, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, ResetForgetsStateAndQueuedEvents) {
    Input::FeedKey(KeyCode::LeftShift, true);
    Step();
    // Left in the queue on purpose: the reset has to drop waiting events as well as the key
    // already held.
    Input::FeedPointerDown(1, {1, 1});
    engine::Engine::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    // Had the queued press survived, this Step would bring it up as a touch.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
