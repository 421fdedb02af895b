/*
 * Checks how a progress value reaches the fill of an image, set at once or through a tween. The
 * fixture wires the view to a filled image by hand and reads the result back from that image.
 */
#include "framework/ui/ProgressView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/TweenManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using tamsel::ProgressView;

namespace {

class ProgressViewTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = GameObject::CreateUI("Bar");
        image = go->AddComponent<Image>();
        image->SetType(Image::Type::Filled);
        image->SetFillAmount(0);
        view = go->AddComponent<ProgressView>();
        view->_progressImage = image;
    }
    Image* image = nullptr;
    ProgressView* view = nullptr;
};

TEST_F(ProgressViewTest, OutOfRangeValuesAreClamped) {
    view->SetProgress(1.7f);
    EXPECT_EQ(image->FillAmount(), 1);
    view->SetProgress(-0.2f);
    EXPECT_EQ(image->FillAmount(), 0);
    // NaN compares false with both bounds, so a clamp built on comparisons may let it through. The
    // fill must still read 0.
    view->SetProgress(std::nanf(""));
    EXPECT_EQ(image->FillAmount(), 0);
}

TEST_F(ProgressViewTest, AnimatedFillReachesTheValueAndASecondCallReplacesTheTween) {
    view->_animationDuration = 1;
    view->SetProgress(1);
    StepSeconds(0.5f, 0.05f);
    float midway = image->FillAmount();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    // The first tween still has half a second to run here. Left alive, it would go on pulling the
    // same fill towards 1, hence the check for one active tween on the image.
    view->SetProgress(0.2f);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(detail::TweenTargetId(image)), 1);
    StepSeconds(1.1f, 0.05f);
    EXPECT_NEAR(image->FillAmount(), 0.2f, 1e-5f);
}

TEST_F(ProgressViewTest, WithoutAnImageNothingHappens) {
    view->_progressImage = nullptr;
    view->SetProgress(0.5f);
    EXPECT_EQ(image->FillAmount(), 0);
}

}  // namespace
