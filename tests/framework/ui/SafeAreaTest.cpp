/*
 * Checks that a rect's anchors follow the device's safe area and that orientation parameters are
 * handed over when the screen changes. Screen size and safe area are set by hand, frames are
 * stepped, and then the anchors, the static Rect and the recorded calls are compared.
 */
#include "framework/ui/SafeArea.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "support/EngineFixture.h"

using namespace engine;
using tamsel::OrientationParams;
using tamsel::SafeArea;

namespace {

/// Records the parameters it is handed, then behaves as a SafeArea.
class RecordingSafeArea : public SafeArea {
  public:
    void ChangeOrientation(const OrientationParams& p) override {
        calls.push_back(p.OrthographicSize);
        SafeArea::ChangeOrientation(p);
    }
    std::vector<float> calls;
};

class SafeAreaTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Rect is static, so a value from an earlier test would otherwise still be there.
        SafeArea::Rect = {};
        Screen::SetSize(1080, 2400);
        Screen::SetSafeArea({0, 60, 1080, 2280});
        auto* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::CreateUI("Safe", canvas->GetTransform());
        rt = go->GetRectTransform();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        area = go->AddComponent<RecordingSafeArea>();
        // The sizes 1 and 2 serve as markers: in the recorded calls, 1 means landscape and 2 means
        // portrait.
        area->_landscapeParams.OrthographicSize = 1;
        area->_portraitParams.OrthographicSize = 2;
    }
    RectTransform* rt = nullptr;
    RecordingSafeArea* area = nullptr;
};

TEST_F(SafeAreaTest, AnchorsCoverTheSafeArea) {
    Step();
    EXPECT_NEAR(rt->AnchorMin().x, 0, 1e-6f);
    // The anchors are fractions of the screen: 60 / 2400 = 0.025 at the bottom and (60 + 2280) /
    // 2400 = 0.975 at the top.
    EXPECT_NEAR(rt->AnchorMin().y, 0.025f, 1e-6f);
    EXPECT_NEAR(rt->AnchorMax().x, 1, 1e-6f);
    EXPECT_NEAR(rt->AnchorMax().y, 0.975f, 1e-6f);
    EXPECT_EQ(SafeArea::Rect, Rect(0, 60, 1080, 2280));
    Rect screen = rt->GetScreenRect();
    EXPECT_NEAR(screen.y, 60, 1e-3f);
    EXPECT_NEAR(screen.height, 2280, 1e-3f);
}

TEST_F(SafeAreaTest, SteadyScreenChangesOrientationOnce) {
    StepSeconds(2);
    EXPECT_EQ(area->calls, (std::vector<float>{2}));
}

TEST_F(SafeAreaTest, TurningAppliesLandscapeWithinTheIntervalAndReappliesTheArea) {
    Step();
    rt->SetAnchors({0, 0}, {1, 1});  // someone else moved the anchors
    Screen::SetSize(2400, 1080);
    Screen::SetSafeArea({0, 60, 1080, 2280});  // same rectangle as before
    StepSeconds(0.21f);
    EXPECT_EQ(area->calls, (std::vector<float>{2, 1}));
    // 1080 / 2400 = 0.45. The safe rectangle itself did not change, so comparing it alone would
    // miss the turn and leave the anchor at 1.
    EXPECT_NEAR(rt->AnchorMax().x, 0.45f, 1e-6f);  // applied again against the new screen
}

TEST_F(SafeAreaTest, SquareScreenIsPortraitAndPausedTimeStillWatches) {
    Step();
    Time::SetTimeScale(0);
    Screen::SetSize(1500, 1500);
    StepSeconds(0.25f);
    // Equal sides count as portrait, and the second 2 shows that a new size is reported even when
    // the orientation stays the same.
    EXPECT_EQ(area->calls, (std::vector<float>{2, 2}));
}

TEST_F(SafeAreaTest, ChangedSafeAreaIsAppliedOnRefresh) {
    Step();
    Screen::SetSafeArea({0, 0, 1080, 2400});
    // No frame is stepped after the change, so the new anchors come from this call.
    area->Refresh();
    EXPECT_EQ(area->LastSafeArea(), Rect(0, 0, 1080, 2400));
    EXPECT_NEAR(rt->AnchorMax().y, 1, 1e-6f);
}

}  // namespace
