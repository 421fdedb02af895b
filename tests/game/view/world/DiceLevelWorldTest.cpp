#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/Random.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"
#include "framework/save/SaveService.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/GameConfig.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/view/GameLayers.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/weapons/WeaponsContainer.h"
#include "support/LevelStandIns.h"
#include "support/StoreFixture.h"

using namespace Morvane;

namespace {

struct Host : engine::Component {};

// The shipped first level played through the real walls, weapon views and projectiles: the dice
// stand at the origin and the walls 10 units ahead on the ground.
class DiceLevelWorldTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        View::GameLayers::Register();
        // A fixed seed keeps the dice and wall draws the same from run to run.
        engine::Random::InitState(4321);
        Configs::RegisterConfigTypes();
        config = database.Load<Configs::GameConfig>("dice/GameConfig");
        // A fatal failure here makes the framework skip the test body, so the tests may use config
        // without checking it.
        ASSERT_TRUE(config) << testing::PrintToString(database.Problems());
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(
            [](tamsel::BaseService*, bool) {});
        resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
        tamsel::InjectService::Bind(resources);
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }

    engine::AssetDatabase database;
    std::shared_ptr<Configs::GameConfig> config;
    tamsel::ResourcesService* resources = nullptr;
    Host* host = nullptr;
};

TEST_F(DiceLevelWorldTest, FirstLevelFallsToTheRealWeaponsAndPaysEveryVoxel) {
    Logic::MorvaneGame game(config, Logic::GameType::Dice, host);
    game.InitLevel(1);
    Logic::Level* level = game.Level();
    auto* player = dynamic_cast<Logic::DicePlayer*>(level->Player());
    ASSERT_NE(player, nullptr);
    testsupport::FakePlayerView playerView;
    playerView.link.Bind(player->ViewLink());
    std::vector<std::unique_ptr<testsupport::FakeDiceView>> diceViews;
    player->OnAddedDice.Subscribe([&](const std::shared_ptr<Logic::Dice>& dice) {
        diceViews.push_back(std::make_unique<testsupport::FakeDiceView>(dice));
        dice->InitStartPosition();
    });

    View::WorldTuning tuning;
    View::BuildGround(nullptr, tuning);
    auto* walls = View::BuildWallsSpawnerView(nullptr, tuning);
    walls->GetTransform()->SetPosition({0, 0, 10});
    walls->Init(level->WallSpawner());
    auto* weapons = View::BuildWeaponsContainer(nullptr, *config, tuning);
    weapons->Init(player);

    double expectedCoins = 0;
    // Counts the walls that InitLevel has already placed. The subscription follows this loop, so a
    // wall is added either here or on its spawn, not twice.
    for (const auto& wall : level->WallSpawner()->Walls())
        for (const auto& voxel : wall->Voxels()) expectedCoins += voxel->Config()->GetReward("coinInLevel");
    level->WallSpawner()->OnWallSpawn.Subscribe([&](const std::shared_ptr<Logic::Wall>& wall, int) {
        for (const auto& voxel : wall->Voxels()) expectedCoins += voxel->Config()->GetReward("coinInLevel");
    });
    ASSERT_FALSE(player->AvailableDices().empty());
    player->AddedDice(player->AvailableDices().front()->WeaponType);

    int completes = 0;
    // Ending the level from inside its own completion event is part of what is tested; the counter
    // also stops the frame loop.
    level->OnComplete.Subscribe([&] {
        ++completes;
        game.EndLevel();
    });
    game.StartLevel(resources);
    const float dt = 1.0f / 50;
    int frames = 0;
    // The limit is 18000 frames, six minutes of game time at 50 frames a second, so a level that
    // cannot be won fails instead of hanging.
    for (; frames < 50 * 60 * 6 && completes == 0; ++frames) {
        game.Update(dt);
        Step(1, dt);
    }
    // Checked before the coins, because an unfinished level would make their total meaningless.
    ASSERT_EQ(completes, 1) << "not complete after " << frames << " frames";
    EXPECT_GT(expectedCoins, 0);
    EXPECT_DOUBLE_EQ(resources->GetResourceValue("coinInLevel"), expectedCoins);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    RecordProperty("frames", frames);

    diceViews.clear();
    game.ClearLevel();
    Step(5, dt);  // views outlive the level's rules without touching them
}

}  // namespace
