/*
 * Tests the life of a level on the shipped Dice content: how it is built from a level number and a
 * game type, started, driven, completed and disposed. A level gets its player and cards through
 * the rules registered for its game type, so one test puts recording rules in the shared factory
 * and restores the old ones afterwards. Others kill walls directly to reach completion, follow the
 * experience counter, or replay the random draws of a hand. The last tests cover GameService,
 * which checks its content before it creates a game.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Haptics.h"
#include "engine/core/Random.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/scene/GameObject.h"
#include "framework/save/SaveService.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/CardConfig.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/GameConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/logic/GameService.h"
#include "game/logic/GameTypeFactory.h"
#include "game/logic/IGameTypeRules.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/Player.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/Xp.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Cards.h"
#include "game/logic/dice/DicePlayer.h"
#include "support/StoreFixture.h"

using namespace Morvane;
using Logic::GameType;
using Logic::Level;
using Logic::MorvaneGame;

namespace {

// An empty component, enough to fill the host argument that Level and MorvaneGame take.
struct Host : engine::Component {};

/// The shipped Dice content with a host and a resources service in a temp data folder.
class LevelTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Configs::RegisterConfigTypes();
        config = database.Load<Configs::GameConfig>("dice/GameConfig");
        ASSERT_TRUE(config) << testing::PrintToString(database.Problems());
        host = engine::GameObject::Create("host")->AddComponent<Host>();
        // The game's dice upgrades are a save unit.
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(
            [](tamsel::BaseService*, bool) {});
        resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
    }
    /// Kills front walls until the game has no level left (the completion handler drops it);
    /// returns how many walls fell.
    static int KillAll(MorvaneGame& game) {
        // Needs a completion handler that makes the game drop its level, as this loop has no other
        // end.
        int walls = 0;
        for (; game.Level(); ++walls)
            for (const auto& voxel : std::vector(game.Level()->WallSpawner()->CurrentWall()->Voxels()))
                if (voxel) voxel->SetDamage(voxel->Health(), WeaponType::Rocket);
        return walls;
    }

    engine::AssetDatabase database;
    std::shared_ptr<Configs::GameConfig> config;
    Host* host = nullptr;
    tamsel::ResourcesService* resources = nullptr;
};

// Both 0 and -4 are raised to 1, in the reported number as well as in the chosen config.
TEST_F(LevelTest, ANumberBelowOnePlaysLevelOne) {
    for (int number : {0, -4}) {
        Level level(number, config, GameType::Dice, nullptr, host);
        EXPECT_EQ(level.Number(), 1);
        EXPECT_EQ(level.WallSpawner()->Config(), config->Levels.front()) << number;
    }
    // The same rule has to hold when the number arrives through the game and not directly.
    MorvaneGame game(config, GameType::Dice, host);
    game.InitLevel(0);
    EXPECT_EQ(game.Level()->WallSpawner()->Config(), config->Levels.front());
}

TEST_F(LevelTest, BuildsADicePlayerAndFillsTheWallWindowUpFront) {
    Level level(1, config, GameType::Dice, nullptr, host);
    auto* player = dynamic_cast<Logic::DicePlayer*>(level.Player());
    ASSERT_NE(player, nullptr);
    auto levelConfig = config->Levels.front();
    // The spawner fills its window at construction, limited by the smaller of the two: a level of
    // 10 walls with 4 visible would start with 4.
    EXPECT_EQ(level.WallSpawner()->Walls().size(),
              static_cast<size_t>(std::min(levelConfig->Size, levelConfig->MaxVisibleCount)));
    std::vector<std::shared_ptr<Configs::DiceConfig>> expected;
    // Level 1 has no completed levels before it, so only dice that need fewer than one are on
    // offer, in configuration order.
    for (const auto& unlock : config->Dices)
        if (unlock.LevelComplete < 1) expected.push_back(unlock.Dice);
    EXPECT_EQ(player->AvailableDices(), expected);
    EXPECT_EQ(level.RewardCoins(), 0);
}

// A type without rules leaves the level invalid and without a player, but it can still be used
// without harm: starting, updating and asking for cards do nothing.
TEST_F(LevelTest, OtherGameTypesAreRefusedWithAClearError) {
    Level level(1, config, GameType::Unknown, nullptr, host);
    EXPECT_FALSE(level.IsValid());
    EXPECT_EQ(level.Player(), nullptr);
    // Exactly one problem, which carries the numeric value of the type; Unknown is 0.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("game type 0"), std::string::npos) << problems[0];
    level.Start();
    level.Update(0.1f);  // nothing to drive
    EXPECT_TRUE(level.GetCards(3).empty());
}

/// Rules of a stand-in game type that record what the level asks of them.
struct RecordingRules : Logic::IGameTypeRules {
    std::unique_ptr<Logic::Player> CreatePlayer(std::shared_ptr<Configs::GameConfig> gameConfig,
                                                std::shared_ptr<Configs::BaseLevelConfig> levelConfig,
                                                std::shared_ptr<Logic::DicesUpgrades> dicesUpgrades,
                                                engine::Component*) const override {
        // Keeps the config pointer, so the test can see both how often a player was built and from
        // which level.
        levels.push_back(levelConfig);
        return std::make_unique<Logic::Player>(gameConfig->Player, gameConfig, std::move(dicesUpgrades));
    }
    std::unique_ptr<Logic::Cards> CreateCards(const Configs::GameConfig&) const override {
        return std::make_unique<Logic::Cards>(std::vector<std::shared_ptr<Configs::CardConfig>>{});
    }
    void SetCurrentWall(Logic::Player& player, std::shared_ptr<Logic::Wall> wall) const override {
        ++wallHandovers;
        player.SetWall(std::move(wall));
    }
    std::vector<std::shared_ptr<Logic::Card>> GetCards(Logic::Player&, Logic::Cards&,
                                                       const Configs::GameConfig&, int count) const override {
        // Repeats one shared card count times; only the size of the hand matters here.
        return std::vector<std::shared_ptr<Logic::Card>>(static_cast<size_t>(count),
                                                         std::make_shared<Logic::Card>(nullptr, nullptr));
    }
    // Mutable because the rules interface is const, yet the recording has to happen inside its
    // methods.
    mutable std::vector<std::shared_ptr<Configs::BaseLevelConfig>> levels;
    mutable int wallHandovers = 0;
};

TEST_F(LevelTest, ARegisteredGameTypeBuildsItsLevelThroughItsOwnRules) {
    auto rules = std::make_shared<RecordingRules>();
    // The factory is shared by the whole process, so the shipped rules are kept to be put back at
    // the end.
    auto shipped = Logic::GameTypeFactory::Get(GameType::Tetris);
    Logic::GameTypeFactory::Register(GameType::Tetris, rules);
    {
        // The inner block destroys this level before its rules are taken out of the factory.
        Level level(2, config, GameType::Tetris, nullptr, host);
        EXPECT_TRUE(level.IsValid());
        // The player comes from the recording rules, so it is a plain one even though the content
        // is that of the Dice game.
        EXPECT_EQ(dynamic_cast<Logic::DicePlayer*>(level.Player()), nullptr);
        // One entry proves that the player was built once, with the config of level 2.
        EXPECT_EQ(rules->levels, (std::vector{config->GetLevelConfig(2)}));
        level.Start();
        level.Update(0.1f);
        level.Update(0.1f);
        // Start and two updates together hand the wall over twice.
        EXPECT_EQ(rules->wallHandovers, 2);
        EXPECT_EQ(level.Player()->CurrentWall(), level.WallSpawner()->CurrentWall());
        EXPECT_EQ(level.GetCards(3).size(), 3u);
    }
    // Registering null removes the entry, and Get then returns null for that type.
    Logic::GameTypeFactory::Register(GameType::Tetris, nullptr);
    EXPECT_EQ(Logic::GameTypeFactory::Get(GameType::Tetris), nullptr);
    // Without this, later tests in the same process would find no Tetris rules.
    Logic::GameTypeFactory::Register(GameType::Tetris, shipped);
    EXPECT_NE(Logic::GameTypeFactory::Get(GameType::Dice), nullptr);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(LevelTest, StartAimsThePlayerAndTheLastWallCompletesTheLevelOnce) {
    MorvaneGame game(config, GameType::Dice, host);
    // Coins left over from earlier, to show that StartLevel sets the counter back to 0.
    resources->SetResource("coinInLevel", 40, true);
    game.InitLevel(1);
    auto* level = game.Level();
    int starts = 0, completes = 0;
    level->OnStart.Subscribe([&] {
        ++starts;
        // The player must already face the first wall when OnStart is raised, so handlers can rely
        // on it.
        EXPECT_EQ(level->Player()->CurrentWall(), level->WallSpawner()->CurrentWall());
    });
    level->OnComplete.Subscribe([&] {
        ++completes;
        // Runs while the last voxel is still taking its damage, so the level has to bear being
        // stopped from inside its own event. It also gives KillAll its end.
        game.StopLevel();  // what the launcher does: no more updates, level disposed
    });
    game.StartLevel(resources);
    EXPECT_EQ(resources->GetCoinsInLevel(), 0);
    EXPECT_TRUE(game.IsStart());
    // The pulse count is global, so it is cleared just before the kills.
    engine::Haptics::ResetCount();
    const int walls = KillAll(game);
    // With a single wall the test could not tell the last wall from the others.
    EXPECT_GT(walls, 1);
    EXPECT_EQ(engine::Haptics::PulseCount(), walls) << "one pulse as each wall falls";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(game.IsStart());
    EXPECT_EQ(game.Level(), nullptr);
    // An update after the level has gone must do nothing.
    game.Update(0.1f);
}

TEST_F(LevelTest, TheExperienceCounterGoesWithItsLevel) {
    auto level = std::make_unique<Level>(1, config, GameType::Dice, nullptr, host);
    int changes = 0;
    level->Xp()->OnChange.Subscribe([&](int, int, bool) { ++changes; });
    level->Xp()->SetResourcesService(resources);
    resources->ChangeResource("xp", 1);
    // The total of connecting the service and of the one change made after it.
    EXPECT_EQ(changes, 2);
    // Dispose alone must cut the link to the resources, before the object itself is destroyed: the
    // count stays at 2.
    level->Dispose();
    resources->ChangeResource("xp", 1);
    EXPECT_EQ(changes, 2);
    level.reset();
    resources->ChangeResource("xp", 1);
    // Nothing of the level may remain subscribed to a service that outlives it.
    EXPECT_EQ(resources->OnChangeResource.Count(), 0u);
}

TEST_F(LevelTest, CardsOfferNoNewDiceOnceNoDiceIsLeftToGive) {
    MorvaneGame game(config, GameType::Dice, host);
    game.InitLevel(1);
    auto* player = dynamic_cast<Logic::DicePlayer*>(game.Level()->Player());
    ASSERT_NE(player, nullptr);
    while (player->NeedNextDice()) player->AddedNextDice();
    // Cards are drawn at random, so 30 hands of three, 90 cards, are examined to make a stray
    // NewDice card likely to show.
    for (int hand = 0; hand < 30; ++hand)
        for (const auto& card : game.Level()->GetCards(3)) {
            EXPECT_NE(card->Config()->Type, Configs::CardType::NewDice);
            // Every remaining card upgrades a dice the player has, so it must point to one.
            EXPECT_NE(card->Dice(), nullptr);
        }
    // Guards against an empty proof: if the content had no NewDice card, the loop above would pass
    // whatever the code did.
    bool offersNewDice = false;
    for (const auto& card : config->DicesUpgrades) offersNewDice |= card->Type == Configs::CardType::NewDice;
    EXPECT_TRUE(offersNewDice) << "the content should offer the card kind this test removes";
}

TEST_F(LevelTest, ANewDiceCardTakesTheSameDrawsAsAnyOtherCard) {
    // Each card is one upgrade draw then one dice draw, so a hand's draws never depend on its kinds.
    auto custom = std::make_shared<Configs::GameConfig>(*config);
    auto newDice = std::make_shared<Configs::CardConfig>();
    newDice->Type = Configs::CardType::NewDice;
    // With this as the sole upgrade, a hand can hold no other kind. The change is made on a copy
    // of the config.
    custom->DicesUpgrades = {newDice};
    MorvaneGame game(custom, GameType::Dice, host);
    game.InitLevel(7);
    auto* player = dynamic_cast<Logic::DicePlayer*>(game.Level()->Player());
    ASSERT_NE(player, nullptr);
    // Two dice are handed out below, so three are needed to leave one for the NewDice cards.
    ASSERT_GE(player->AvailableDices().size(), 3u);
    // A given dice leaves the available list, so taking the front twice yields two different dice.
    player->AddedDice(player->AvailableDices().front()->WeaponType);
    player->AddedDice(player->AvailableDices().front()->WeaponType);
    ASSERT_EQ(player->Dices().size(), 2u);

    engine::Random::InitState(99);
    auto cards = game.Level()->GetCards(3);
    // The value drawn right after the hand shows how far the generator has moved.
    const float next = engine::Random::Value();
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& card : cards) EXPECT_EQ(card->Type(), Configs::CardType::NewDice);

    // Replays the hand by hand from the same seed: three cards, each a float draw and then an
    // integer draw over the two dice owned. A hand that drew more or less often would leave the
    // next value different.
    engine::Random::InitState(99);
    for (int i = 0; i < 3; ++i) {
        engine::Random::Range(0.0f, 1.0f);
        engine::Random::Range(0, 2);
    }
    EXPECT_EQ(engine::Random::Value(), next);
}

/// The service refuses a type without content and tells so three ways.
class GameServiceTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(
            [](tamsel::BaseService*, bool) {});
    }
};

TEST_F(GameServiceTest, ATypeWithoutSoundContentIsRefusedAndLogged) {
    auto* service = engine::GameObject::Create("game")->AddComponent<Logic::GameService>();
    int created = 0;
    // OnInitGame must stay silent on a refusal, so listeners never see a game that does not exist.
    service->OnInitGame.Subscribe([&](GameType) { ++created; });
    EXPECT_FALSE(service->InitGame(GameType::Unknown));
    EXPECT_EQ(service->Game(), nullptr);
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(problems.empty());

    // Put straight into the service's table in place of the loaded Dice config, to test the
    // refusal of content that is present but incomplete.
    auto broken = std::make_shared<Configs::GameConfig>();
    broken->Levels.push_back(std::make_shared<Configs::BaseLevelConfig>());  // no voxel types
    service->configs[GameType::Dice] = broken;
    // Drops the messages of the first refusal, so the count below belongs to the second one alone.
    problems.clear();
    EXPECT_FALSE(service->InitGame(GameType::Dice));
    // At least two lines, so the check goes on after its first finding and reports the others too.
    EXPECT_GE(problems.size(), 2u);
    EXPECT_EQ(service->Game(), nullptr);
}

TEST_F(GameServiceTest, TheShippedDiceContentStartsAGameThatTheServiceSteps) {
    auto* host = engine::GameObject::Create("game")->AddComponent<Logic::GameService>();
    // Init reports its result through the callback; the game is created by the separate InitGame
    // call.
    host->Init([](tamsel::BaseService*, bool ok) { EXPECT_TRUE(ok); });
    ASSERT_TRUE(host->InitGame(GameType::Dice)) << testing::PrintToString(problems);
    EXPECT_EQ(host->CurrentGameType(), GameType::Dice);
    auto* game = host->Game();
    game->InitLevel(1);
    auto* resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
    game->StartLevel(resources);
    int moves = 0;
    // Both events are counted, so either a move or a stay would reveal a player that acts too
    // early.
    game->Level()->Player()->OnMove.Subscribe([&] { ++moves; });
    game->Level()->Player()->OnStay.Subscribe([&] { ++moves; });
    // Three engine frames with no direct call to Update: any stepping of the game comes from the
    // service component.
    Step(3);
    EXPECT_EQ(moves, 0) << "no views bound yet, so the player waits";
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

}  // namespace
