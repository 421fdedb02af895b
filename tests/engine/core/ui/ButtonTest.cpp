/*
 * Drives a Button with simulated pointer input and checks when it clicks and how it colours its
 * image. The fixture builds one button on a canvas and counts its clicks; the tests feed presses
 * and releases and step frames so that the input is processed. A click needs a press and a release
 * on the button, and it must already be usable when the press begins.
 */
#include "engine/core/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/core/input/Input.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/UiFixture.h"

using namespace engine;

namespace {

class ButtonTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        // Must run first: the canvas and the Element helper come from the base fixture.
        UiFixture::SetUp();
        auto* rt = Element("Play", {540, 960}, {300, 120});
        image = rt->GetGameObject()->AddComponent<Image>();
        button = rt->GetGameObject()->AddComponent<Button>();
        button->OnClick.Subscribe([this] { ++clicks; });
    }
    void Tap(Vector2 down, Vector2 up) {
        Input::FeedPointerDown(1, down);
        // Steps a frame between press and release, so that the button sees the two as separate
        // events.
        Step();
        Input::FeedPointerUp(1, up);
        Step();
    }
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TapClicksOnce) {
    Tap({540, 960}, {560, 970});
    EXPECT_EQ(clicks, 1);
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleaseOutsideDoesNotClick) {
    Tap({540, 960}, {540, 300});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NotInteractableOrInANonInteractableGroupDoesNotClick) {
    button->SetInteractable(false);
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->Tint(), button->DisabledColor);

    button->SetInteractable(true);
    // The group sits on the canvas, above the button, so this covers a block inherited from a
    // parent while the button's own flag is on.
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
}

// A screen that appears under a held finger: the press began before the button could be used.
TEST_F(ButtonTest, APressMadeWhileItCouldNotBeUsedNeverClicksIt) {
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    for (bool viaGroup : {true, false}) {
        SCOPED_TRACE(viaGroup ? "canvas group" : "own flag");
        viaGroup ? group->SetInteractable(false) : button->SetInteractable(false);
        Input::FeedPointerDown(1, {540, 960});
        Step();
        viaGroup ? group->SetInteractable(true) : button->SetInteractable(true);
        // The finger is held for a frame over a button that is now usable; this must not count as
        // the start of a press.
        Step();
        Input::FeedPointerUp(1, {540, 960});
        Step();
        EXPECT_EQ(clicks, 0);
        Tap({540, 960}, {540, 960});  // the next press is a click again
        EXPECT_EQ(clicks, 1);
        // The counter carries over between passes, so it goes back to 0 for the second way of
        // blocking.
        clicks = 0;
    }
}

TEST_F(ButtonTest, PressTintsTheTargetGraphicUntilRelease) {
    EXPECT_EQ(image->Tint(), button->NormalColor);
    Input::FeedPointerDown(1, {540, 960});
    Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->Tint(), button->PressedColor);
    // The drawn colour is the image's own colour, white here, times the tint.
    EXPECT_EQ(image->DrawColor(), Color::white() * button->PressedColor);
    Input::FeedPointerUp(1, {540, 960});
    Step();
    EXPECT_EQ(image->Tint(), button->NormalColor);
}

TEST_F(ButtonTest, CanvasGroupAlphaFadesTheDrawColour) {
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    image->SetColor({1, 0, 0, 0.8f});
    // The two alphas multiply, 0.8 * 0.5 = 0.4, and no frame has to pass before the change shows.
    EXPECT_NEAR(image->DrawColor().a, 0.4f, 1e-6f);
    // Values above 1 are clamped when set, so the getter returns 1.
    group->SetAlpha(3);
    EXPECT_EQ(group->Alpha(), 1);
}

}  // namespace
