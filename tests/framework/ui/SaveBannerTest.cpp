/*
 * Checks that a warning strip appears while settings cannot be written and goes away after a write
 * succeeds. The test makes the database refuse inserts, writes through the settings store, steps a
 * frame and looks at the strip, then lifts the refusal and repeats the same write.
 */
#include "framework/ui/SaveBanner.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "support/StoreFixture.h"

namespace {

using engine::SettingsStore;

class SaveBannerTest : public testsupport::StoreFixture {};

TEST_F(SaveBannerTest, ShowsAlongTheTopOfTheSafeAreaWhileWritesFailAndGoesWhenOneSucceeds) {
    engine::Screen::SetSize(1080, 2400);
    engine::Screen::SetSafeArea({0, 60, 1080, 2280});  // a notch above, a home bar below
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* banner = canvas->AddComponent<tamsel::SaveBanner>();
    auto* strip = banner->Strip();
    ASSERT_NE(strip, nullptr);
    Step();
    EXPECT_FALSE(strip->ActiveSelf()) << "nothing failed yet";

    // The trigger makes each insert into the settings table fail while the database stays open, so
    // the later recovery needs no reopening.
    ASSERT_TRUE(ExecRaw("CREATE TRIGGER refuse BEFORE INSERT ON settings "
                        "BEGIN SELECT RAISE(FAIL, 'disk full'); END"));
    EXPECT_FALSE(SettingsStore::SetString("coin", "5"));
    Step();
    ASSERT_TRUE(strip->ActiveInHierarchy());
    const engine::Rect rect = strip->GetRectTransform()->GetScreenRect();
    // Screen y grows upwards: the strip's top edge lies at 2340, leaving 60 of the 2400 for the
    // notch.
    EXPECT_NEAR(rect.y + rect.height, 60 + 2280, 1e-3f) << "under the notch, not behind it";
    EXPECT_NEAR(rect.width, 1080, 1e-3f);
    EXPECT_FALSE(strip->GetComponent<engine::Image>()->RaycastTarget()) << "taps go through to the game";

    ASSERT_TRUE(ExecRaw("DROP TRIGGER refuse"));
    EXPECT_TRUE(SettingsStore::SetString("coin", "5"));
    Step();
    EXPECT_FALSE(strip->ActiveSelf());
}

}  // namespace
