/*
 * Checks the size, flight and reuse of floating texts taken from a pool. Take fixes the flight at
 * known values, so the heights and fades to expect follow from the time stepped. A popup that has
 * finished goes back by itself, and the pool then hands out the same object again.
 */
#include "game/view/tetris/PopupText.h"

#include <gtest/gtest.h>

#include "framework/pooling/Pool.h"
#include "support/EngineFixture.h"

namespace {

using Morvane::Tetris::View::PopupText;

class PopupTextTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pool = std::make_unique<PoolingSystem::Pool<PopupText>>(PopupText::Template(), 2);
        engine::Engine::ConstructionScope scope;
        pool->Init(nullptr);
    }
    /// A popup at the defaults of the record: 5 units over 3 s, scales 0.7 … 1.5.
    PopupText* Take() {
        PopupText* popup = pool->GetItem();
        popup->flyHeight = 5;
        popup->flyDuration = 3;
        return popup;
    }
    std::unique_ptr<PoolingSystem::Pool<PopupText>> pool;
};

TEST_F(PopupTextTest, SizeGrowsWithTheValueInWholeStepsOfTheBaseUpToTheLargest) {
    struct Case {
        int baseValue;
        int value;
        float scale;
    };
    // The scale is 0.7 for the first whole multiple of the base and 0.28 more for each further
    // one: (1, 3) gives 0.7 + 2 * 0.28 = 1.26, while (1, 4) would give 1.54 and is cut to 1.5. For
    // (3, 5), 5 / 3 is still one step. A positive value over a base of zero or less gets the
    // largest size.
    const Case cases[] = {{1, 1, 0.7f},  {1, 2, 0.98f}, {1, 3, 1.26f}, {1, 4, 1.5f},
                          {1, 40, 1.5f}, {1, 0, 0.7f},  {1, -5, 0.7f}, {3, 5, 0.7f},
                          {3, 6, 0.98f}, {0, 7, 1.5f},  {0, 0, 0.7f},  {-2, 3, 1.5f}};
    PopupText* popup = Take();
    for (const auto& c : cases) {
        popup->SetSizeByValue(c.baseValue, c.value);
        EXPECT_NEAR(popup->GetTransform()->LocalScale().x, c.scale, 1e-5f) << c.baseValue << " " << c.value;
    }
}

TEST_F(PopupTextTest, ItRisesOverItsFlightFadingInTheLastTwoSecondsThenGoesBackToThePool) {
    PopupText* popup = Take();
    // Counted while the popup is out, so its return shows as one more.
    const size_t free = pool->FreeCount();
    popup->SetSizeByValue(1, 1)->Show("+1", {2, 1, 0});
    EXPECT_EQ(popup->_text->GetText(), "+1");
    EXPECT_NEAR(popup->GetTransform()->Position().y, 1, 1e-5f);
    // The fade starts at 3 - 2 = 1 s, so at 0.9 s the text is still opaque.
    StepSeconds(0.9f);
    EXPECT_NEAR(popup->_text->GetColor().a, 1, 1e-5f);
    StepSeconds(1.1f);
    EXPECT_GT(popup->_text->GetColor().a, 0.1f);
    EXPECT_LT(popup->_text->GetColor().a, 0.9f);
    EXPECT_GT(popup->GetTransform()->Position().y, 3.5f);
    // 0.9 + 1.1 + 1.05 = 3.05 s, just past the end of the flight.
    StepSeconds(1.05f);
    EXPECT_NEAR(popup->_text->GetColor().a, 0, 1e-5f);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->FreeCount(), free + 1);

    // Taken again it starts opaque, not from the end of its last fade.
    PopupText* again = pool->GetItem();
    ASSERT_EQ(again, popup);
    EXPECT_NEAR(again->_text->GetColor().a, 1, 1e-5f);
    EXPECT_NEAR(again->GetTransform()->LocalScale().x, 0.7f, 1e-5f);
}

}  // namespace
