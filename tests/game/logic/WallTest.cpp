/*
 * Follows a wall from the first hit to its replacement. A voxel dies from damage or from a
 * collapse delay run down by Update; the wall hears of it, empties the cell, pays the rewards and
 * marks living voxels in that column to collapse. The last death reports the wall dead, and the
 * spawner then moves its window on. Much of this depends on order, so the tests log events and
 * compare whole sequences. The collapse timing is also checked against a simple table model over
 * many seeded runs.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/scene/GameObject.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/ConstWallConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/logic/IVoxelView.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "support/Recorder.h"
#include "support/StoreFixture.h"

using namespace Morvane;
using Logic::Voxel;
using Logic::Wall;
using Logic::WallsSpawner;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

// A reward is added only for a nonzero amount, coins before xp, and the payment order checked
// below follows from that.
std::shared_ptr<Configs::VoxelConfig> VoxelType(int health, double coins = 0, double xp = 0) {
    auto config = std::make_shared<Configs::VoxelConfig>();
    config->Health = health;
    if (coins != 0) config->RewardResources.push_back({"coinInLevel", coins});
    if (xp != 0) config->RewardResources.push_back({"xp", xp});
    return config;
}

class VoxelTest : public testsupport::EngineFixture {};

TEST_F(VoxelTest, DamageReportsIntegrityThenDiesOnceAndIgnoresLaterHits) {
    auto voxel = std::make_shared<Voxel>(VoxelType(10));
    std::vector<float> integrity;
    std::vector<WeaponType> killers;
    voxel->OnDamaged.Subscribe([&](WeaponType, float value) { integrity.push_back(value); });
    voxel->OnDead.Subscribe([&](const std::shared_ptr<Voxel>& v, WeaponType w) {
        EXPECT_EQ(v, voxel);
        killers.push_back(w);
    });
    // The first hit leaves 6 of 10 health, reported as 0.6. The second brings it to 0 and raises
    // OnDead without another OnDamaged, and the third changes nothing.
    voxel->SetDamage(4, WeaponType::Saw);
    voxel->SetDamage(6, WeaponType::Laser);
    voxel->SetDamage(6, WeaponType::Laser);
    EXPECT_THAT(integrity, ElementsAre(FloatNear(0.6f, 1e-6f)));
    EXPECT_THAT(killers, ElementsAre(WeaponType::Laser));
}

TEST_F(VoxelTest, PendingCollapseKillsWithUnknownWeaponWhenTheDelayRunsOut) {
    auto voxel = std::make_shared<Voxel>(VoxelType(50));
    std::vector<WeaponType> killers;
    voxel->OnDead.Subscribe([&](const std::shared_ptr<Voxel>&, WeaponType w) { killers.push_back(w); });
    voxel->Update(10);  // nothing pending
    voxel->DestroyWithDelay(0.4f);
    // Leaves 0.15 of the 0.4 delay. The next 0.25 takes it below zero, and the voxel dies despite
    // its 50 health.
    voxel->Update(0.25f);
    EXPECT_TRUE(killers.empty());
    voxel->Update(0.25f);
    EXPECT_THAT(killers, ElementsAre(WeaponType::Unknown));
    EXPECT_FALSE(voxel->IsAlive());
}

/// A 4-column wall with rewards going to a real resources service in a temp data folder.
class WallTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
        // The value is the amount added, not the new total: two deaths worth 3 coins each log
        // "coinInLevel 3" twice while the stored total becomes 6.
        resources->OnChangeResource.Subscribe(
            [this](const std::string& id, double value, engine::Transform*) {
                log.Add(id + " " + std::to_string(static_cast<int>(value)));
            });
    }
    std::shared_ptr<Wall> MakeWall(engine::Vector2Int size, std::shared_ptr<Configs::VoxelConfig> type) {
        auto wall = std::make_shared<Wall>(size, std::move(type));
        wall->SetResourcesServive(resources);
        wall->OnDead.Subscribe([this](const std::shared_ptr<Wall>&) { log.Add("wall dead"); });
        return wall;
    }

    tamsel::ResourcesService* resources = nullptr;
    testsupport::Recorder log;
};

TEST_F(WallTest, DeathClearsCellPaysRewardsInOrderMarksTheColumnAndStoresTheChange) {
    auto wall = MakeWall({4, 7}, VoxelType(1, 3, 2));
    // This also sets row 6 collapsing with a delay of 0.2, which the next death has to replace.
    wall->GetVoxel(3, 5)->SetDamage(1, WeaponType::Rocket);  // row 5 empty
    log.Clear();
    // The wall drops its own pointer on death, so the test needs this one to keep using the voxel.
    auto dying = wall->GetVoxel(3, 2);
    dying->OnDead.Subscribe([&](const std::shared_ptr<Voxel>&, WeaponType) {
        // The wall listened first: the cell is already empty and the rewards are paid.
        EXPECT_EQ(wall->GetVoxel(3, 2), nullptr);
        log.Add("voxel listener");
    });
    dying->SetDamage(5, WeaponType::Machinegun);

    EXPECT_THAT(log.events, ElementsAre("coinInLevel 3", "xp 2", "voxel listener"));
    EXPECT_EQ(resources->GetResourceValueInt("coinInLevel"), 6);
    EXPECT_EQ(resources->GetResourceValueInt("xp"), 4);
    // Each living voxel above the death adds 0.2. Rows 3 and 4 get 0.2 and 0.4, empty row 5 adds
    // nothing, and row 6 goes from its earlier 0.2 to 0.6.
    EXPECT_THAT(
        std::vector<float>({wall->GetVoxel(3, 3)->DestroyDelay(), wall->GetVoxel(3, 4)->DestroyDelay(),
                            wall->GetVoxel(3, 6)->DestroyDelay()}),
        ElementsAre(FloatNear(0.2f, 1e-5f), FloatNear(0.4f, 1e-5f), FloatNear(0.6f, 1e-5f)));
    // The death was in row 2, so the voxel below stays up, and so does the neighbouring column.
    EXPECT_FALSE(wall->GetVoxel(3, 1)->NeedDestroy());
    EXPECT_FALSE(wall->GetVoxel(2, 3)->NeedDestroy());

    // The change reached the store at the end of the frame: a fresh service reads it back.
    Step();
    auto* reread = engine::GameObject::Create("again")->AddComponent<tamsel::ResourcesService>();
    reread->Init([](tamsel::BaseService*, bool) {});
    EXPECT_EQ(reread->GetResourceValueInt("coinInLevel"), 6);
}

TEST_F(WallTest, OnlyARowOneDeathTakesTheBottomVoxelWithIt) {
    auto wall = MakeWall({2, 3}, VoxelType(1));
    wall->GetVoxel(1, 1)->SetDamage(1, WeaponType::Saw);
    EXPECT_TRUE(wall->GetVoxel(1, 0)->NeedDestroy());
    EXPECT_FLOAT_EQ(wall->GetVoxel(1, 0)->DestroyDelay(), 0.2f);
    // A death in row 2 has nothing above it to bring down and does not reach the rows below.
    wall->GetVoxel(0, 2)->SetDamage(1, WeaponType::Saw);
    EXPECT_FALSE(wall->GetVoxel(0, 0)->NeedDestroy());
    EXPECT_FALSE(wall->GetVoxel(0, 1)->NeedDestroy());
}

TEST_F(WallTest, CollapsingVoxelsPayTooAndTheLastDeathKillsTheWallOnce) {
    auto wall = MakeWall({1, 3}, VoxelType(5, 1));
    wall->GetVoxel(0, 1)->SetDamage(5, WeaponType::Laser);  // rows 0 and 2 start collapsing
    // Both pointers are taken before the collapse, because the wall empties the cells as the
    // voxels die.
    auto bottom = wall->GetVoxel(0, 0);
    auto top = wall->GetVoxel(0, 2);
    // Thirty frames of 0.02 make 0.6 seconds. The bottom falls after about 0.2 and starts the
    // top's delay afresh, so both are gone after about 0.4.
    for (int frame = 0; frame < 30; ++frame) {
        for (const auto& voxel : {bottom, top}) voxel->Update(0.02f);
    }
    EXPECT_THAT(log.events, ElementsAre("coinInLevel 1", "coinInLevel 1", "coinInLevel 1", "wall dead"));
    EXPECT_TRUE(wall->IsAllVoxelsDestroy());
}

/// A voxel view that fails the test when it is used after it let its voxel go.
class PooledVoxelView : public Logic::IVoxelView {
  public:
    PooledVoxelView(std::shared_ptr<Voxel> voxel, engine::Transform* transform)
        : _voxel(std::move(voxel)), _transform(transform) {
        _link.Bind(_voxel->ViewLink());
    }
    /// What a view's Clear() does when it is returned to its pool.
    void Clear() {
        // Once the link is cut the voxel's View() is null; the flag then exposes a caller that
        // still holds the old pointer.
        _link.Reset();
        _cleared = true;
    }
    engine::Vector3 GetPosition() const override {
        EXPECT_FALSE(_cleared) << "a released view was asked for its position";
        return {1, 2, 3};
    }
    engine::Transform* GetTransform() const override {
        EXPECT_FALSE(_cleared) << "a released view was asked for its transform";
        return _transform;
    }

  private:
    std::shared_ptr<Voxel> _voxel;
    engine::ScopedLink<Logic::IVoxelView> _link{this};
    engine::Transform* _transform;
    bool _cleared = false;
};

TEST_F(WallTest, VoxelsWhoseViewsWereReleasedStillDiePayAndCollapse) {
    auto wall = MakeWall({1, 3}, VoxelType(2, 1));
    auto* from = engine::GameObject::Create("voxelView")->GetTransform();
    // Each view's link holds the view's own address, so the views live on the heap and a growing
    // vector moves only the pointers.
    std::vector<std::unique_ptr<PooledVoxelView>> views;
    for (int y = 0; y < 3; ++y)
        views.push_back(std::make_unique<PooledVoxelView>(wall->GetVoxel(0, y), from));
    std::vector<engine::Transform*> sources;
    resources->OnChangeResource.Subscribe(
        [&](const std::string&, double, engine::Transform* t) { sources.push_back(t); });
    for (auto& view : views) view->Clear();

    auto hit = wall->GetVoxel(0, 1);
    EXPECT_EQ(hit->View(), nullptr);
    // Without a view the position falls back to zero instead of the view's {1, 2, 3}.
    EXPECT_EQ(hit->Position(), engine::Vector3::zero());
    hit->SetDamage(2, WeaponType::Saw);
    for (int frame = 0; frame < 30; ++frame)
        for (auto& voxel : std::vector(wall->Voxels()))
            if (voxel) voxel->Update(0.02f);

    EXPECT_TRUE(wall->IsAllVoxelsDestroy());
    EXPECT_THAT(log.events, ElementsAre("coinInLevel 1", "coinInLevel 1", "coinInLevel 1", "wall dead"));
    EXPECT_THAT(sources, ElementsAre(nullptr, nullptr, nullptr));  // rewards come from nowhere on screen
}

TEST_F(WallTest, AVoxelWithItsViewPaysFromTheViewSoItsCoinsFlyFromThere) {
    auto wall = MakeWall({1, 1}, VoxelType(1, 1));
    auto* from = engine::GameObject::Create("voxelView")->GetTransform();
    PooledVoxelView view(wall->GetVoxel(0, 0), from);
    std::vector<engine::Transform*> sources;
    resources->OnChangeResource.Subscribe(
        [&](const std::string&, double, engine::Transform* t) { sources.push_back(t); });
    wall->GetVoxel(0, 0)->SetDamage(1, WeaponType::Saw);
    EXPECT_THAT(sources, ElementsAre(from));
}

TEST_F(WallTest, WithoutAResourcesServiceRewardsAreSkipped) {
    // Built directly instead of through MakeWall, so it has no service. The fixture's service
    // still logs its changes, so an empty log shows that nothing was paid.
    auto wall = std::make_shared<Wall>(engine::Vector2Int{1, 1}, VoxelType(1, 4));
    wall->GetVoxel(0, 0)->SetDamage(1, WeaponType::Saw);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(wall->IsAllVoxelsDestroy());
}

TEST_F(WallTest, AVoxelKeptByItsViewAfterTheWallIsGoneDiesQuietly) {
    auto wall = MakeWall({1, 3}, VoxelType(1, 1));
    // Starts the 0.2 delay on row 2, so the kept voxel is already collapsing when the wall goes.
    wall->GetVoxel(0, 1)->SetDamage(1, WeaponType::Saw);
    auto kept = wall->GetVoxel(0, 2);
    log.Clear();
    wall.reset();
    // One second outlasts the delay. The voxel dies by itself, with no reward and no "wall dead"
    // entry.
    kept->Update(1);
    EXPECT_FALSE(kept->IsAlive());
    EXPECT_TRUE(log.events.empty());
}

/// Every pending voxel above a death counting its own delay, as a plain table: what the wall's
/// collapse has to match, frame for frame, however the shots fall.
struct CollapseTable {
    int w, h;
    std::vector<bool> alive;
    std::vector<bool> pending;
    std::vector<float> delay;
    std::vector<std::string> deaths;
    // Cells are indexed as x * h + y, the same column by column order as the wall's own list.
    CollapseTable(int w_, int h_) : w(w_), h(h_), alive(w_ * h_, true), pending(w_ * h_), delay(w_ * h_) {}
    void Kill(int i, int frame) {
        // Cleared before the loop below, which starts at this same row and must not count the dead
        // cell as a step.
        alive[i] = false;
        pending[i] = false;
        deaths.push_back(std::to_string(i) + "@" + std::to_string(frame));
        int x = i / h, y = i % h;
        float d = 0;
        for (int row = y; row < h; ++row)
            if (alive[x * h + row]) {
                // Only living cells lengthen the delay, so gaps close up. A cell already pending
                // has its delay overwritten, even by a longer one.
                d += Wall::COLLAPSE_STEP;
                pending[x * h + row] = true;
                delay[x * h + row] = d;
            }
        // Row 0 is pulled down only by a death in row 1, and it waits a single step.
        if (y == 1 && alive[x * h]) {
            pending[x * h] = true;
            delay[x * h] = Wall::COLLAPSE_STEP;
        }
    }
    void Frame(float dt, int frame) {
        // Order matters, because Kill changes delays during the pass. Cells above a death come
        // later and lose dt from their new delay in this same frame, so 0.2 becomes 0.18 at once;
        // a bottom cell marked by row 1 was already passed and starts counting next frame.
        for (int i = 0; i < w * h; ++i)
            if (pending[i] && (delay[i] -= dt) <= 0) Kill(i, frame);
    }
};

TEST(WallCollapseTest, DeathFramesMatchEveryPendingVoxelCountingItsOwnDelay) {
    const int w = 3, h = 9;
    auto type = VoxelType(1);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        auto wall = std::make_shared<Wall>(engine::Vector2Int{w, h}, type);
        CollapseTable table(w, h);
        std::vector<std::string> deaths;
        int frame = 0;
        // The index is captured by value since each listener needs its own, while frame is
        // captured by reference so that a death records the frame it happens in.
        for (int i = 0; i < w * h; ++i)
            wall->GetVoxel(i / h, i % h)->OnDead.Subscribe([&, i](const std::shared_ptr<Voxel>&, WeaponType) {
                deaths.push_back(std::to_string(i) + "@" + std::to_string(frame));
            });
        unsigned state = seed;
        // A small generator with wrapping unsigned arithmetic, so each seed replays the same
        // shots. The upper bits are used because the low bits of such a generator repeat quickly.
        auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
        for (; frame < 400 && !wall->IsAllVoxelsDestroy(); ++frame) {
            if (next() % 7 == 0) {  // a shot at a random cell, alive or not
                int i = static_cast<int>(next() % (w * h));
                // The shot goes to the wall and the table alike before time moves on; a dead cell
                // is skipped in both.
                if (auto voxel = wall->GetVoxel(i / h, i % h)) voxel->SetDamage(1, WeaponType::Rocket);
                if (table.alive[i]) table.Kill(i, frame);
            }
            // Odd seeds use fine frames and even seeds coarse ones. At 0.07 a delay of 0.2 ends on
            // the third frame, a little past zero, so overshoot is covered too.
            float dt = (seed % 2 ? 0.02f : 0.07f);
            // The pass runs over a copy because deaths empty cells of the wall's list meanwhile;
            // the copy also keeps each voxel alive until its own Update returns.
            for (const auto& voxel : std::vector(wall->Voxels()))
                if (voxel) voxel->Update(dt);
            table.Frame(dt, frame);
            for (int i = 0; i < w * h; ++i) {
                auto voxel = wall->GetVoxel(i / h, i % h);
                if (!voxel) continue;
                ASSERT_EQ(voxel->NeedDestroy(), table.pending[i]) << "seed " << seed << " cell " << i;
                if (voxel->IsCountingDown()) {
                    // The floats are compared exactly, so the wall must subtract the same steps in
                    // the same order as the table. A pending voxel that is not counting down has
                    // just its flag compared.
                    ASSERT_EQ(voxel->DestroyDelay(), table.delay[i]);
                }
            }
        }
        // Each entry is cell@frame, so the order of deaths within one frame has to match as well.
        EXPECT_EQ(deaths, table.deaths) << "seed " << seed;
    }
}

TEST(WallLayoutTest, HandMadeLayoutIsReadColumnByColumnAndCycles) {
    auto a = VoxelType(1), b = VoxelType(2), c = VoxelType(3);
    auto layout = std::make_shared<Configs::ConstWallConfig>();
    layout->GridSize = {9, 9};  // the level's grid size wins
    // Three types for four cells: (0,0), (0,1) and (1,0) take a, b and c, and (1,1), the fourth
    // cell, wraps round to a.
    layout->Voxels = {a, b, c};
    Wall wall({2, 2}, layout);
    EXPECT_EQ(wall.GetVoxel(0, 0)->Config(), a);
    EXPECT_EQ(wall.GetVoxel(0, 1)->Config(), b);
    EXPECT_EQ(wall.GetVoxel(1, 0)->Config(), c);
    EXPECT_EQ(wall.GetVoxel(1, 1)->Config(), a);
    EXPECT_EQ(wall.Voxels().size(), 4u);
}

/// Levels of small walls whose every voxel dies at one hit.
class SpawnerTest : public testsupport::EngineFixture {
  protected:
    std::shared_ptr<Configs::BaseLevelConfig> Level(int size, int maxVisible) {
        auto config = std::make_shared<Configs::BaseLevelConfig>();
        config->Size = size;
        config->MaxVisibleCount = maxVisible;
        config->GridSize = {2, 2};
        config->Voxels = types;
        return config;
    }
    static void Kill(const std::shared_ptr<Wall>& wall) {
        // A copied list keeps the loop valid while cells are emptied and while the last hit makes
        // the spawner let go of the wall.
        for (const auto& voxel : std::vector(wall->Voxels()))
            if (voxel) voxel->SetDamage(100, WeaponType::Rocket);
    }
    // The types have equal values but are separate objects, so a test can tell by pointer which
    // one a wall was given.
    std::vector<std::shared_ptr<Configs::VoxelConfig>> types = {VoxelType(1), VoxelType(1), VoxelType(1)};
};

TEST_F(SpawnerTest, KeepsASlidingWindowAndCompletesOnceAfterTheLastWall) {
    WallsSpawner spawner(Level(5, 2));
    testsupport::Recorder log;
    spawner.OnWallSpawn.Subscribe(
        [&](const std::shared_ptr<Wall>&, int index) { log.Add("spawn " + std::to_string(index)); });
    spawner.OnRefreshWalls.Subscribe([&] { log.Add("refresh"); });
    spawner.OnComplete.Subscribe([&] { log.Add("complete"); });
    spawner.Init();
    EXPECT_THAT(log.events, ElementsAre("spawn 0", "spawn 1"));
    // The window already holds its maximum of two walls, so no further one is added.
    EXPECT_FALSE(spawner.TryAddedWall());

    log.Clear();
    // Kept to show that the second wall itself moves to the front and is not built anew.
    auto second = spawner.Walls()[1];
    Kill(spawner.CurrentWall());
    EXPECT_THAT(log.events, ElementsAre("refresh", "spawn 2"));
    EXPECT_EQ(spawner.CurrentWall(), second);

    log.Clear();
    // Walls 1 and 2 make room for 3 and 4. With all five spawned, the last two deaths only
    // refresh, and completion follows once the window is empty.
    for (int i = 0; i < 4; ++i) Kill(spawner.CurrentWall());
    EXPECT_THAT(log.events,
                ElementsAre("refresh", "spawn 3", "refresh", "spawn 4", "refresh", "refresh", "complete"));
    EXPECT_EQ(spawner.CurrentWall(), nullptr);
    EXPECT_FALSE(spawner.TryAddedWall());
}

TEST_F(SpawnerTest, GeneratedWallsCycleTheVoxelTypesAndAHandMadeLayoutReplacesOnlyItsIndex) {
    auto config = Level(6, 1);
    auto special = VoxelType(7);
    auto layout = std::make_shared<Configs::ConstWallConfig>();
    // A single entry is enough, as the layout repeats over the level's 2 by 2 grid.
    layout->Voxels = {special};
    config->ConstWalls.push_back(Configs::ConstWall{});
    config->ConstWalls.back().Index = 2;
    config->ConstWalls.back().ConstWalls = layout;

    WallsSpawner spawner(config);
    std::vector<std::shared_ptr<Configs::VoxelConfig>> used;
    spawner.OnWallSpawn.Subscribe(
        [&](const std::shared_ptr<Wall>& wall, int) { used.push_back(wall->GetVoxel(0, 0)->Config()); });
    spawner.Init();
    while (spawner.CurrentWall()) Kill(spawner.CurrentWall());
    // The type follows the wall index modulo 3. The hand-made wall still uses up index 2, so index
    // 3 starts again at types[0].
    EXPECT_THAT(used, ElementsAre(types[0], types[1], special, types[0], types[1], types[2]));
}

TEST_F(SpawnerTest, DisposeStopsListeningToTheWalls) {
    WallsSpawner spawner(Level(3, 2));
    spawner.Init();
    // Dispose empties the window, so the test holds the front wall itself in order to kill it
    // afterwards.
    auto front = spawner.CurrentWall();
    int refreshes = 0;
    spawner.OnRefreshWalls.Subscribe([&] { ++refreshes; });
    spawner.Dispose();
    Kill(front);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(spawner.Walls().empty());
}

}  // namespace
