/*
 * Drives a ScrollSnap through its drag handlers and GoToPage, and checks which page it settles on
 * and where the content ends up. Page n is in view when the content's x is -n times the viewport
 * width, so -400 means the second page. Frames only advance the snap animation, because the drags
 * are sent to the component directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/PointerEventData.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollSnap.h"
#include "engine/core/ui/UiFixture.h"

using namespace engine;

namespace {

/// Three 400-unit pages in a 400 x 300 viewport, with the time scale at 0 to show that snapping
/// runs in unscaled time.
class ScrollSnapTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* viewport = Element("viewport", {540, 960}, {400, 300});
        content = GameObject::CreateUI("content", viewport)->GetRectTransform();
        content->SetSizeDelta({400, 300});
        for (int i = 0; i < 3; ++i) {
            auto* page = GameObject::CreateUI("page" + std::to_string(i), content)->GetRectTransform();
            page->SetSizeDelta({400, 300});
            pages.push_back(page);
        }
        snap = viewport->GetGameObject()->AddComponent<ScrollSnap>();
        snap->Content = content;
        // Subscribed before Setup, so a report of the starting page would show up in changes.
        // GoToPageClampsAndReportsChangesOnce expects none.
        snap->OnPageChanged.Subscribe([this](int page) { changes.push_back(page); });
        // Setup reads the pages, so it has to follow their creation and the assignment of Content.
        snap->Setup();
        Time::SetTimeScale(0);
    }
    void Drag(float dx, int steps = 4) {
        PointerEventData data;
        snap->OnBeginDrag(data);
        // The distance is split evenly, so a drag of -100 arrives as four deltas of -25. Only the
        // delta is filled in.
        data.delta = {dx / static_cast<float>(steps), 0};
        for (int i = 0; i < steps; ++i) snap->OnDrag(data);
        snap->OnEndDrag(data);
    }
    float ContentX() const { return content->AnchoredPosition().x; }

    RectTransform* content = nullptr;
    std::vector<RectTransform*> pages;
    ScrollSnap* snap = nullptr;
    std::vector<int> changes;
};

TEST_F(ScrollSnapTest, PlacesActivePagesOneViewportApart) {
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_FLOAT_EQ(pages[1]->AnchoredPosition().x, 400);
    EXPECT_FLOAT_EQ(pages[2]->AnchoredPosition().x, 800);
    EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST_F(ScrollSnapTest, PagesOutsideTheViewportAreHiddenAndAWiderViewportPlacesThemAgain) {
    // A page is hidden through its CanvasGroup, not by deactivating it. All three settings must
    // agree, and a page without a group counts as not shown.
    auto shown = [&](int i) {
        auto* group = pages[size_t(i)]->GetGameObject()->GetComponent<CanvasGroup>();
        return group && group->Alpha() == 1 && group->BlocksRaycasts() && group->Interactable();
    };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));
    Drag(-100);  // on its way to the second page, both show
    Step();
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    // Enough frames for the snap to finish, after which the first page has left the viewport.
    Step(30);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));

    snap->GetGameObject()->GetRectTransform()->SetSizeDelta({500, 300});
    Step();
    // The new width takes effect within one frame, without another call to Setup: the third page
    // is at 2 x 500.
    EXPECT_FLOAT_EQ(pages[2]->AnchoredPosition().x, 1000);
    EXPECT_FLOAT_EQ(ContentX(), -500);  // still on the second page
}

TEST_F(ScrollSnapTest, ReleaseSnapsToTheNearestPageInUnscaledTime) {
    // In pages of 400, a drag of -700 is 1.75 pages and rounds to 2. A drag of -100 is only a
    // quarter and would round back to 0, so it is the swipe rule that turns the page.
    struct Case {
        float drag;
        int page;
    };
    // A short drag springs back; past the swipe threshold it turns the page; far drags land on
    // the nearest page; drags beyond the ends stay on the first or last page.
    for (auto c : {Case{-30, 0}, Case{-100, 1}, Case{-700, 2}, Case{-3000, 2}, Case{+3000, 0}}) {
        // Jumps back without an animation, so each case starts from a resting first page.
        snap->GoToPage(0, false);
        Drag(c.drag);
        EXPECT_EQ(snap->CurrentPage(), c.page) << c.drag;
        // The current page changes at the release, while the content may still be on its way.
        EXPECT_TRUE(snap->IsSnapping() || ContentX() == -400.0f * static_cast<float>(c.page));
        StepSeconds(snap->SnapDuration + 0.1f);
        EXPECT_FALSE(snap->IsSnapping());
        EXPECT_FLOAT_EQ(ContentX(), -400.0f * static_cast<float>(c.page)) << c.drag;
    }
}

TEST_F(ScrollSnapTest, GoToPageClampsAndReportsChangesOnce) {
    snap->GoToPage(7);
    StepSeconds(0.5f);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -800);
    // Already on page 2, so nothing is reported. The -1 below is clamped to 0 and does count as a
    // change.
    snap->GoToPage(2);
    snap->GoToPage(-1, false);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(ScrollSnapTest, SetupRereadsThePagesThatAreActive) {
    snap->GoToPage(2, false);
    pages[0]->GetGameObject()->SetActive(false);
    snap->Setup();
    EXPECT_EQ(snap->PageCount(), 2);
    EXPECT_EQ(snap->CurrentPage(), 1) << "clamped to the new count";
    // Indices count active pages only: pages[1] becomes page 0 and pages[2] page 1, so the content
    // rests at -400 for the last page.
    EXPECT_FLOAT_EQ(pages[1]->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(pages[2]->AnchoredPosition().x, 400);
    EXPECT_FLOAT_EQ(ContentX(), -400);
}

}  // namespace
