/*
 * Drives an experience counter through the resources service and checks what it reports about
 * levels. The fixture builds an Xp from a list of thresholds and records each change as count,
 * threshold and level-up flag, so tests compare whole sequences of notifications. Gains enter
 * through ChangeResource under the key "xp" and come back through OnChange once
 * SetResourcesService has bound the two. The last test skips service and fixture and feeds totals
 * straight into CalculateLevel.
 */
#include <gmock/gmock.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/XpConfig.h"
#include "game/logic/Xp.h"
#include "support/StoreFixture.h"

using namespace Morvane;
using Logic::Xp;
using testing::ElementsAre;
using Change = std::tuple<int, int, bool>;

namespace {

class XpTest : public testsupport::StoreFixture {
  protected:
    std::unique_ptr<Xp> Counter(std::vector<int> thresholds) {
        auto config = std::make_shared<Configs::XpConfig>();
        config->Levels = std::move(thresholds);
        auto xp = std::make_unique<Xp>(config);
        // Subscribing here, before any test binds the service, is what lets the announcement made
        // by SetResourcesService land in `changes` as the first entry.
        xp->OnChange.Subscribe([this](int count, int max, bool up) { changes.emplace_back(count, max, up); });
        return xp;
    }
    void SetUp() override {
        StoreFixture::SetUp();
        resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
    }
    tamsel::ResourcesService* resources = nullptr;
    std::vector<Change> changes;
};

TEST_F(XpTest, BindingAnnouncesTheStartThenEachXpChangeCountsAndOtherResourcesDoNot) {
    auto xp = Counter({5, 8});
    xp->SetResourcesService(resources);
    // The gains sum to 14.9 and Value reports 14, so the fraction is lost. After 6 the first level
    // is passed with 1 left over; 14 - 5 - 8 leaves 1 again.
    for (double gain : {3.0, 3.0, 8.9}) resources->ChangeResource("xp", gain);
    resources->ChangeResource("coinInLevel", 50);
    // The last change passes both thresholds at once and leaves 1 above their sum.
    EXPECT_THAT(changes, ElementsAre(Change{0, 5, false}, Change{3, 5, false}, Change{1, 8, true},
                                     Change{1, 8, true}));
    EXPECT_EQ(xp->Level(), 2);
    EXPECT_EQ(xp->Value(), 14);
}

TEST_F(XpTest, EveryThresholdCrossedByOneGainRaisesItsOwnLevelUp) {
    auto xp = Counter({5, 8, 10, 4});
    xp->SetResourcesService(resources);
    resources->ChangeResource("xp", 20);  // past 5 and 8, inside 10
    resources->ChangeResource("xp", 2);   // no threshold
    // The total is now 62. Passing 10 is announced with a count of 1, and the final change carries
    // 62 - 27 = 35 over the last threshold, which stays as the maximum.
    resources->ChangeResource("xp", 40);  // past 10 and 4, and beyond the last
    EXPECT_THAT(changes, ElementsAre(Change{0, 5, false}, Change{1, 8, true}, Change{7, 10, true},
                                     Change{9, 10, false}, Change{1, 4, true}, Change{35, 4, true}));
    EXPECT_EQ(xp->Level(), 4);
    int owed = 0;
    // The flag adds as 0 or 1, so the sum counts level-ups and must equal the level reached.
    for (const auto& change : changes) owed += std::get<2>(change);
    EXPECT_EQ(owed, 4);  // one card choice per experience level gained
}

TEST_F(XpTest, DisposedCounterNoLongerHearsTheService) {
    auto xp = Counter({5});
    xp->SetResourcesService(resources);
    xp->Dispose();
    resources->ChangeResource("xp", 4);
    // The single entry is the announcement from binding; the 4 points after Dispose add none.
    EXPECT_EQ(changes.size(), 1u);
    xp.reset();
    resources->ChangeResource("xp", 4);  // nothing left to call into
    EXPECT_EQ(changes.size(), 1u);
}

TEST(XpLevelsTest, ALevelCompletesOnlyWhenTheThresholdIsExceeded) {
    struct Case {
        std::vector<int> thresholds;
        int value, level, count, max;
    };
    // Reaching a threshold exactly keeps the level, and one more point completes it. Past the last
    // threshold the remainder grows without limit: 45 - 10 - 20 = 15 against a maximum of 20. With
    // no thresholds the whole value is the count and the maximum is 0.
    for (const auto& c : std::vector<Case>{{{5}, 5, 0, 5, 5},
                                           {{5}, 6, 1, 1, 5},
                                           {{10, 20}, 10, 0, 10, 10},
                                           {{10, 20}, 11, 1, 1, 20},
                                           {{10, 20}, 45, 2, 15, 20},
                                           {{}, 7, 0, 7, 0}}) {
        auto state = Xp::CalculateLevel(c.value, c.thresholds);
        EXPECT_EQ(std::tie(state.Level, state.Count, state.MaxCount), std::tie(c.level, c.count, c.max))
            << "value " << c.value;
    }
}

}  // namespace
