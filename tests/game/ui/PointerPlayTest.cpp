/*
 * Covers the path that the fixture's Tap() leaves out, from pointer input at a screen position to
 * the button or the page scroller. CentreOf() turns an object's name into a point, and Press()
 * feeds a touch there over two frames.
 */
#include <gtest/gtest.h>

#include "engine/core/input/Input.h"
#include "engine/core/math/Rect.h"
#include "engine/core/ui/RectTransform.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/ScreensFixture.h"

using namespace Morvane;
using engine::Input;
using engine::Vector2;

namespace {

/// Plays the screens the way the autoplay bot does: pointer presses at the buttons' screen rects.
class PointerPlayTest : public screenstest::ScreensFixture {
  protected:
    Vector2 CentreOf(const std::string& name, engine::Transform* from = nullptr) {
        auto* go = Find(name, from);
        // Only EXPECT is possible in a function that returns a value, so a missing object is
        // reported and a default point returned.
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetRectTransform()->GetScreenRect().center() : Vector2();
    }
    void Press(Vector2 at) {
        // Press and release fall into separate frames, so each is processed by itself.
        Input::FeedPointerDown(1, at);
        Step();
        Input::FeedPointerUp(1, at);
        Step();
    }
};

TEST_F(PointerPlayTest, TappingTheNamedButtonsStartsALevel) {
    Boot();
    Settle();
    Press(CentreOf("StartButton"));
    Settle();
    Press(CentreOf("DiceChoice0"));
    Settle();
    EXPECT_TRUE(Game()->IsStart());
    EXPECT_EQ(Player()->Dices().size(), 1u);
    EXPECT_TRUE(Ui<UI::GameUI>()->IsShow());
}

TEST_F(PointerPlayTest, DraggingThePagesTurnsToTheNextDice) {
    Boot(5);
    Settle();
    Press(CentreOf("UpgradesButton"));
    Settle();
    auto* snap = Ui<UI::DiceUpgradeUI>()->_scrollSnap.Get();
    ASSERT_EQ(snap->PageCount(), 3);
    Vector2 at = snap->GetGameObject()->GetRectTransform()->GetScreenRect().center();
    Input::FeedPointerDown(1, at);
    Step();
    // Five moves of 40 add up to 200 to the left, the point where the pointer is then released.
    for (int i = 1; i <= 5; ++i) {
        Input::FeedPointerMove(1, at - Vector2(40.0f * static_cast<float>(i), 0));
        Step();
    }
    Input::FeedPointerUp(1, at - Vector2(200, 0));
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 1);
    // The second page's face buttons are where the first page's were.
    auto* page = snap->Pages()[1].Get();
    // The search starts at the page because Find() returns the first match, and the pages share
    // button names.
    Press(CentreOf("EdgeButton2", page));
    auto* panel = page->GetGameObject()->GetComponent<UI::DicePanelView>();
    EXPECT_EQ(panel->SelectedEdge(), panel->Dice()->Edges()[2].get());
}

}  // namespace
