/*
 * Feeds raw pointer events to Input, runs frames with Step, and checks which UI objects hear about
 * them and in what order. Receivers append "object:Event" strings to one shared journal, so a
 * single comparison covers both the events and their order across objects. Other tests skip input
 * and ask EventSystem::RaycastAll directly what lies under a point. Positions are in screen
 * pixels, and top-level elements are placed by their centre.
 */
#include "engine/core/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input/Input.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/IBeginDragHandler.h"
#include "engine/core/ui/ICancelHandler.h"
#include "engine/core/ui/IDragHandler.h"
#include "engine/core/ui/IEndDragHandler.h"
#include "engine/core/ui/IPointerClickHandler.h"
#include "engine/core/ui/IPointerDownHandler.h"
#include "engine/core/ui/IPointerExitHandler.h"
#include "engine/core/ui/IPointerUpHandler.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/PointerEventData.h"
#include "engine/core/ui/UiFixture.h"

using namespace engine;

namespace {

// Shared by the recorders of every object in a test, which is what makes the order between
// different objects visible.
std::vector<std::string> journal;

/// Writes "object:Event" for every UI event it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerExitHandler,
                 public ICancelHandler {
  public:
    void OnPointerDown(PointerEventData& e) override { Log("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("Click", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Log("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Log("EndDrag", e); }
    void OnPointerExit(PointerEventData& e) override { Log("Exit", e); }
    void OnCancel(BaseEventData&) override { journal.push_back(GetGameObject()->Name() + ":Cancel"); }

    // Fields of the latest pointer event. OnCancel leaves them alone, because it receives a
    // BaseEventData without pointer fields.
    PointerEventData last;

  private:
    // Copies the fields instead of keeping a reference to the event, so a test can read them after
    // the handler has returned.
    void Log(const char* what, PointerEventData& e) {
        journal.push_back(GetGameObject()->Name() + ":" + what);
        last.pointerId = e.pointerId;
        last.position = e.position;
        last.delta = e.delta;
        last.pressPosition = e.pressPosition;
    }
};

/// Takes presses and clicks only, as a button does.
class ClickOnly : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
  public:
    // With no drag interface here, a drag that starts on this object has to find its owner further
    // up the hierarchy.
    void OnPointerDown(PointerEventData&) override { journal.push_back(GetGameObject()->Name() + ":Down"); }
    void OnPointerUp(PointerEventData&) override { journal.push_back(GetGameObject()->Name() + ":Up"); }
    void OnPointerClick(PointerEventData&) override { journal.push_back(GetGameObject()->Name() + ":Click"); }
};

class EventSystemTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The journal is a namespace variable and outlives a test, so entries from the previous
        // one would break the exact comparisons.
        journal.clear();
    }
    /// An image with a recorder: `size` pixels centred at `center`.
    Recorder* Target(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        auto* rt = Element(name, center, size, parent);
        // The Image is what a raycast can hit, while the Recorder only listens.
        // EventsBubbleToTheNearestReceiver puts the two on different objects.
        rt->GetGameObject()->AddComponent<Image>();
        return rt->GetGameObject()->AddComponent<Recorder>();
    }
    // Relies on RaycastAll listing the topmost hit first. An empty name means that nothing was
    // hit.
    std::string TopAt(Vector2 p) {
        auto hits = EventSystem::RaycastAll(p);
        return hits.empty() ? "" : hits.front().gameObject->Name();
    }
    // One input event followed by one frame, as in Move and Release. A test that needs two events
    // in the same frame calls the Feed functions itself before a single Step.
    void Press(int id, Vector2 p) {
        Input::FeedPointerDown(id, p);
        Step();
    }
    void Move(int id, Vector2 p) {
        Input::FeedPointerMove(id, p);
        Step();
    }
    void Release(int id, Vector2 p) {
        Input::FeedPointerUp(id, p);
        Step();
    }
    using Log = std::vector<std::string>;
};

TEST_F(EventSystemTest, LaterSiblingIsOnTop) {
    Target("A", {500, 500}, {200, 200});
    Target("B", {600, 600}, {200, 200});
    EXPECT_EQ(TopAt({650, 650}), "B");
    EXPECT_EQ(TopAt({450, 450}), "A");
    EXPECT_EQ(TopAt({900, 900}), "");
    // A covers 400 to 600 and B 500 to 700 on both axes, so 550 lies in both, and RaycastAll
    // reports covered elements too.
    EXPECT_EQ(EventSystem::RaycastAll({550, 550}).size(), 2u);
}

TEST_F(EventSystemTest, HigherSortingOrderWinsOverHierarchyOrder) {
    Canvas* top = MakeCanvas("Top", 5);
    // Moved ahead of the other canvas in the hierarchy, so only the sorting order can put "High"
    // on top.
    top->GetTransform()->SetAsFirstSibling();
    Target("Low", {500, 500}, {200, 200});
    Target("High", {500, 500}, {200, 200}, top->GetTransform());
    EXPECT_EQ(TopAt({500, 500}), "High");
    // Now below the other canvas's order, so the result flips although neither element has moved.
    top->SetSortingOrder(-1);
    EXPECT_EQ(TopAt({500, 500}), "Low");
}

TEST_F(EventSystemTest, ChildDrawsOverItsParent) {
    auto* parent = Target("Parent", {500, 500}, {400, 400});
    Target("Child", {200, 200}, {50, 50},
           parent->GetTransform());  // child coordinates from the parent's corner
    // The parent spans 300 to 700, so the child's centre is at 300 + 200 = 500 and it covers 475
    // to 525. The point 650 is therefore in the parent alone.
    EXPECT_EQ(TopAt({500, 500}), "Child");
    EXPECT_EQ(TopAt({650, 650}), "Parent");
}

TEST_F(EventSystemTest, ElementsThatCannotBeHitAreSkipped) {
    Target("A", {500, 500}, {200, 200});
    auto* b = Target("B", {500, 500}, {200, 200});
    GameObject* bo = b->GetGameObject();

    // Each block turns off one property of B, expects A behind it to be found, and restores B.
    // Without the restore, the next check would pass for the wrong reason.
    bo->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(TopAt({500, 500}), "A");
    bo->GetComponent<Image>()->SetRaycastTarget(true);

    bo->SetActive(false);
    EXPECT_EQ(TopAt({500, 500}), "A");
    bo->SetActive(true);

    bo->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(TopAt({500, 500}), "A");
    bo->GetComponent<Image>()->SetEnabled(true);

    auto* group = bo->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt({500, 500}), "A");
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);  // not interactable still blocks
    EXPECT_EQ(TopAt({500, 500}), "B");

    // Both elements sit on this canvas, so disabling it leaves nothing to hit.
    canvas->SetEnabled(false);
    EXPECT_EQ(TopAt({500, 500}), "");
}

TEST_F(EventSystemTest, ParentGroupStopsRaycastsUnlessAChildGroupIgnoresIt) {
    auto* panel = Element("Panel", {500, 500}, {400, 400});
    panel->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    auto* inner = Target("Inner", {200, 200}, {100, 100}, panel);
    // The panel has no Image and could not be hit itself. The empty result shows that its group
    // setting reaches the child.
    EXPECT_EQ(TopAt({500, 500}), "");
    // The child's own group cuts the link to the panel's group, and its own raycast setting is
    // left at the default, which lets the hit through.
    inner->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopAt({500, 500}), "Inner");
}

TEST_F(EventSystemTest, TapOnElementGivesDownUpClickThenExit) {
    Target("A", {500, 500}, {200, 200});
    Press(1, {510, 520});
    EXPECT_EQ(journal, (Log{"A:Down"}));
    Release(1, {510, 520});
    // Pointer 1 is a finger. Once lifted it is over nothing, so an Exit follows the Click.
    EXPECT_EQ(journal, (Log{"A:Down", "A:Up", "A:Click", "A:Exit"}));
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameStillClicks) {
    Target("A", {500, 500}, {200, 200});
    // Both events are queued before the only Step, so a press cannot be judged by the pointer's
    // state at the end of the frame.
    Input::FeedPointerDown(0, {500, 500});
    Input::FeedPointerUp(0, {500, 500});
    Step();
    EXPECT_EQ(journal, (Log{"A:Down", "A:Up", "A:Click"}));  // the mouse stays over A: no exit
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsAfterTheRelease) {
    // Large enough that the pointer stays over A for the whole drag, which is why a Click is still
    // expected at the release.
    auto* a = Target("A", {500, 500}, {400, 400});
    Press(1, {500, 500});
    Move(1, {505, 500});  // below the 10 px threshold
    EXPECT_EQ(journal, (Log{"A:Down"}));
    Move(1, {530, 500});
    // The delta counts from the previous position, 530 - 505 = 25, not from the press, which would
    // give 30.
    EXPECT_EQ(a->last.delta, Vector2(25, 0));
    EXPECT_EQ(a->last.pressPosition, Vector2(500, 500));
    Move(1, {530, 500});  // no movement, no drag event
    Move(1, {540, 510});
    Release(1, {540, 510});
    // The move to 530 gives both BeginDrag and the first Drag, and the move to 540 gives the
    // second. EndDrag comes only after Up and Click.
    EXPECT_EQ(journal,
              (Log{"A:Down", "A:BeginDrag", "A:Drag", "A:Drag", "A:Up", "A:Click", "A:EndDrag", "A:Exit"}));
    EXPECT_EQ(a->last.pointerId, 1);
}

TEST_F(EventSystemTest, DragOwnedByAParentTakesThePressFromTheChild) {
    auto* list = Target("List", {500, 500}, {400, 400});
    // The list's corner is at 300, so the row covers 450 to 550 and the pointer is still over it
    // at 540.
    auto* row = Element("Row", {200, 200}, {100, 100}, list->GetTransform());
    row->GetGameObject()->AddComponent<Image>();
    row->GetGameObject()->AddComponent<ClickOnly>();
    Press(1, {500, 500});
    Move(1, {500, 540});
    Release(1, {500, 540});
    // When the list takes over the drag, the row gets its Up at once, between BeginDrag and the
    // first Drag. At the release it gets neither a second Up nor a Click.
    EXPECT_EQ(journal,
              (Log{"Row:Down", "List:BeginDrag", "Row:Up", "List:Drag", "List:EndDrag", "List:Exit"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestReceiver) {
    auto* holder = Element("Holder", {500, 500}, {400, 400});
    holder->GetGameObject()->AddComponent<Recorder>();
    // The icon is the only thing a raycast can hit here and has no handlers, so each event climbs
    // to the holder.
    auto* icon = Element("Icon", {200, 200}, {100, 100}, holder);
    icon->GetGameObject()->AddComponent<Image>();
    Press(1, {500, 500});
    Release(1, {500, 500});
    EXPECT_EQ(journal, (Log{"Holder:Down", "Holder:Up", "Holder:Click", "Holder:Exit"}));
}

TEST_F(EventSystemTest, LeavingTheElementExitsAndLosesTheClick) {
    Target("A", {500, 500}, {200, 200});
    Target("B", {800, 500}, {200, 200});
    Press(0, {500, 500});
    Move(0, {800, 500});
    // The drag stays with A, where the press began, even though the pointer is now over B. The
    // Exit is delivered before the drag starts.
    EXPECT_EQ(journal, (Log{"A:Down", "A:Exit", "A:BeginDrag", "A:Drag"}));
    Release(0, {800, 500});
    // The release happens over B, so A gets its Up but no Click. B logs no Exit, because pointer 0
    // stays over it.
    EXPECT_EQ(journal, (Log{"A:Down", "A:Exit", "A:BeginDrag", "A:Drag", "A:Up", "A:EndDrag"}));
}

TEST_F(EventSystemTest, MovingIntoAChildDoesNotExitTheParent) {
    auto* parent = Target("Parent", {500, 500}, {400, 400});
    // The parent's corner is at 300, so the child is centred at 350 and covers 325 to 375.
    Target("Child", {50, 50}, {50, 50}, parent->GetTransform());
    Move(0, {500, 500});
    Move(0, {350, 350});  // over the child
    Move(0, {500, 500});  // back to the parent only
    // A pointer over the child still counts as being over the parent, so the parent hears nothing
    // until the pointer leaves both.
    EXPECT_EQ(journal, (Log{"Child:Exit"}));
    Move(0, {1000, 1000});
    EXPECT_EQ(journal, (Log{"Child:Exit", "Parent:Exit"}));
}

TEST_F(EventSystemTest, CancelEndsThePressWithoutAClick) {
    Target("A", {500, 500}, {400, 400});
    Press(1, {500, 500});
    Move(1, {540, 500});
    Input::FeedPointerCancel(1);
    Step();
    // The cancel is announced first, then Up and EndDrag close what was open, so a receiver that
    // pairs Down with Up or BeginDrag with EndDrag stays balanced.
    EXPECT_EQ(journal, (Log{"A:Down", "A:BeginDrag", "A:Drag", "A:Cancel", "A:Up", "A:EndDrag", "A:Exit"}));
}

TEST_F(EventSystemTest, FingersAreRoutedIndependently) {
    auto* a = Target("A", {300, 500}, {200, 200});
    auto* b = Target("B", {800, 500}, {200, 200});
    Press(1, {300, 500});
    Press(2, {800, 500});
    EXPECT_EQ(a->last.pointerId, 1);
    EXPECT_EQ(b->last.pointerId, 2);
    // Released in the opposite order to the presses, so a mix-up between the two pointers would
    // show in the journal.
    Release(2, {800, 500});
    Release(1, {300, 500});
    EXPECT_EQ(journal, (Log{"A:Down", "B:Down", "B:Up", "B:Click", "B:Exit", "A:Up", "A:Click", "A:Exit"}));
    Step();
    // A lifted finger must not go on counting as being over the element it last touched.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
}

TEST_F(EventSystemTest, ReceiverDestroyedDuringItsPressIsForgotten) {
    auto* a = Target("A", {500, 500}, {200, 200});
    Press(1, {500, 500});
    // Destroyed while it still owns the press. The later release must not reach it, so no Up,
    // Click or Exit is expected.
    Object::Destroy(a->GetGameObject());
    Step();
    Release(1, {500, 500});
    EXPECT_EQ(journal, (Log{"A:Down"}));
}

TEST_F(EventSystemTest, PressOnNothingReachesNoOne) {
    Target("A", {500, 500}, {200, 200});
    Press(0, {50, 50});
    Move(0, {500, 500});
    Release(0, {500, 500});
    EXPECT_EQ(journal, (Log{}));
    // Hover is tracked apart from the press: the pointer is over A, yet the press that began on
    // nothing gives A no drag, Up or Click.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
}

}  // namespace
