#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/scene/GameObject.h"
#include "framework/save/SaveService.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/CardConfig.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/GameConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/IPlayerView.h"
#include "game/logic/IWallView.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/Weapon.h"
#include "game/logic/Xp.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/logic/dice/IDiceView.h"
#include "support/LevelStandIns.h"
#include "support/StoreFixture.h"

using namespace Morvane;
using Logic::Dice;
using Logic::GameType;
using Logic::Wall;

namespace {

using testsupport::FakeLevelViews;

class DiceLevelIntegrationTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // A fixed seed makes the random draws, and so the cards and the number of frames,
        // repeatable.
        engine::Random::InitState(12345);
        Configs::RegisterConfigTypes();
        config = database.Load<Configs::GameConfig>("dice/GameConfig");
        ASSERT_TRUE(config) << testing::PrintToString(database.Problems());
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(
            [](tamsel::BaseService*, bool) {});
        resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
        host = engine::GameObject::Create("host")->AddComponent<FakeLevelViews>();
    }

    engine::AssetDatabase database;
    std::shared_ptr<Configs::GameConfig> config;
    tamsel::ResourcesService* resources = nullptr;
    FakeLevelViews* host = nullptr;
};

TEST_F(DiceLevelIntegrationTest, AShippedLevelPlaysToCompletionPayingEveryVoxel) {
    // A level with later dice to unlock, so NewDice cards can be taken.
    const int number = 7;
    Logic::MorvaneGame game(config, GameType::Dice, host);
    game.InitLevel(number);
    Logic::Level* level = game.Level();
    auto* player = dynamic_cast<Logic::DicePlayer*>(level->Player());
    ASSERT_NE(player, nullptr);
    host->Bind(level, resources);

    // A copy taken before any dice is given, so later checks compare against the starting order.
    std::vector<std::shared_ptr<Configs::DiceConfig>> order = player->AvailableDices();
    ASSERT_GE(order.size(), 2u) << "level " << number << " should offer at least two dice";
    // The player begins with order[0]; with one dice owned, the next one expected is order[1],
    // which is why the size of Dices() serves as the index below.
    player->AddedDice(order[0]->WeaponType);

    int completes = 0, levelUps = 0, newDiceTaken = 0;
    // A failed ASSERT in here leaves only the lambda; the test itself goes on.
    level->Xp()->OnChange.Subscribe([&](int, int, bool isLevelUp) {
        if (!isLevelUp) return;
        ++levelUps;
        auto cards = game.Level()->GetCards(3);
        ASSERT_FALSE(cards.empty());
        auto chosen = cards.front();
        // Takes the first card unless the hand holds a NewDice card, so that the player gains dice
        // whenever possible.
        for (const auto& card : cards)
            if (card->Type() == Configs::CardType::NewDice) chosen = card;
        if (chosen->Type() == Configs::CardType::NewDice) {
            ++newDiceTaken;
            EXPECT_EQ(chosen->DiceConfig(), order[player->Dices().size()])
                << "next dice in configuration order";
        }
        // Must follow the order check above, because accepting a NewDice card changes the number
        // of dice used there as index.
        chosen->AcceptUpgrade(player);
    });
    // Connected after the subscription, so no experience change from the service is missed by the
    // handler.
    level->Xp()->SetResourcesService(resources);
    level->OnComplete.Subscribe([&] {
        ++completes;
        game.EndLevel();
    });
    game.StartLevel(resources);

    const float dt = 1.0f / 60.0f;
    int frames = 0;
    // The game service's per-frame call, then the engine's frame.
    auto frame = [&] {
        game.Update(dt);
        Step(1, dt);
    };
    // The cap is 72000 frames, or 20 minutes of game time at 60 frames a second; a level that
    // never completes fails instead of hanging.
    for (; frames < 60 * 60 * 20 && completes == 0; ++frames) frame();
    ASSERT_EQ(completes, 1) << "not complete after " << frames << " frames";
    // Half a second more of frames, during which completion must not be raised again.
    for (int i = 0; i < 30; ++i) frame();  // a finished level is no longer updated
    EXPECT_EQ(completes, 1);

    EXPECT_DOUBLE_EQ(resources->GetResourceValue("coinInLevel"), host->expectedRewards["coinInLevel"]);
    EXPECT_DOUBLE_EQ(resources->GetResourceValue("xp"), host->expectedRewards["xp"]);
    EXPECT_GT(host->expectedRewards["xp"], 0);
    EXPECT_GT(levelUps, 0);
    EXPECT_GT(newDiceTaken, 0);
    // The extra one is the starting dice, which was given directly and not by a card.
    ASSERT_EQ(player->Dices().size(), static_cast<size_t>(newDiceTaken) + 1);
    for (size_t i = 0; i < player->Dices().size(); ++i) EXPECT_EQ(player->Dices()[i]->Config(), order[i]);

    // The views let go of the level while it still exists; clearing it comes after.
    host->Unbind();
    game.ClearLevel();
    // Stores the frame count in the test report, where a change in level length can be seen.
    RecordProperty("frames", frames);
}

}  // namespace
