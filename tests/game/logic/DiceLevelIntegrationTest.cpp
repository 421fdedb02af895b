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
#include "support/StoreFixture.h"

using namespace Morvane;
using Logic::Dice;
using Logic::GameType;
using Logic::Wall;

namespace {

constexpr float MOVE_SECONDS = 0.7f;
constexpr float WALL_SPACING = 3;

/// A dice view whose hop takes MOVE_SECONDS and whose top face is drawn with the seeded engine::Random.
class FakeDiceView : public Logic::IDiceView {
  public:
    explicit FakeDiceView(std::shared_ptr<Dice> dice) : _dice(std::move(dice)) { _dice->SetView(this); }
    ~FakeDiceView() override { DestroyView(); }
    void MoveTo(const std::shared_ptr<Logic::GridCell>&) override {
        _moveEnd = engine::Time::TimeSinceStart() + MOVE_SECONDS;
    }
    bool IsMoved() const override { return engine::Time::TimeSinceStart() < _moveEnd; }
    std::shared_ptr<Logic::DiceEdge> GetCurrentEdge() override {
        const auto& edges = _dice->Edges();
        return edges[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(edges.size())))];
    }
    void ShowMultiplier() override {}
    engine::Vector3 Position() const override { return {}; }
    void DestroyView() override {
        if (_dice) _dice->SetView(nullptr);
        _dice.reset();
    }

  private:
    std::shared_ptr<Dice> _dice;
    double _moveEnd = 0;
};

struct FakeWallView : Logic::IWallView {
    engine::Vector3 position;
    engine::Vector3 GetPosition() const override { return position; }
};

struct FakePlayerView : Logic::IPlayerView {
    engine::Vector3 position;
    engine::Vector3 GetPosition() const override { return position; }
    void SetPosition(engine::Vector3 p) override { position = p; }
};

/// Stands in for the presentations of one level: places walls one behind another, pays rewards into
/// the resources service, counts down collapses every frame, makes a view for every dice and fires
/// shots that hit at once.
class FakeLevelViews : public engine::Component {
  public:
    void Bind(Logic::Level* level, tamsel::ResourcesService* resources) {
        _level = level;
        _resources = resources;
        level->Player()->SetView(&player);
        auto* spawner = level->WallSpawner();
        spawner->OnWallSpawn.Subscribe(
            this, [this](const std::shared_ptr<Wall>& wall, int index) { AddWall(wall, index); });
        for (size_t i = 0; i < spawner->Walls().size(); ++i)
            AddWall(spawner->Walls()[i], static_cast<int>(i));
        auto* dicePlayer = dynamic_cast<Logic::DicePlayer*>(level->Player());
        dicePlayer->SetShootLogic([](std::shared_ptr<Weapon> weapon, engine::Vector3,
                                     std::shared_ptr<Logic::Voxel> target) -> engine::Routine<> {
            if (target) target->SetDamage(weapon->Damage(), weapon->Config()->Type);
            co_return;
        });
        dicePlayer->OnAddedDice.Subscribe(this, [this](const std::shared_ptr<Dice>& dice) {
            _diceViews.push_back(std::make_unique<FakeDiceView>(dice));
            dice->InitStartPosition();
        });
    }
    void Unbind() {
        _diceViews.clear();
        _level = nullptr;
    }

    FakePlayerView player;
    std::map<std::string, double> expectedRewards;

  protected:
    void Update() override {
        if (!_level || !_level->WallSpawner()) return;
        for (auto wall : std::vector(_level->WallSpawner()->Walls()))
            for (const auto& voxel : std::vector(wall->Voxels()))
                if (voxel) voxel->Update(engine::Time::DeltaTime());
    }

  private:
    void AddWall(const std::shared_ptr<Wall>& wall, int index) {
        auto view = std::make_unique<FakeWallView>();
        view->position = {0, 0, 10 + WALL_SPACING * static_cast<float>(index)};
        wall->SetView(view.get());
        wall->SetResourcesServive(_resources);
        _wallViews.push_back(std::move(view));
        for (const auto& voxel : wall->Voxels())
            for (const auto& reward : voxel->Config()->RewardResources)
                expectedRewards[reward.Id] += reward.Value;
    }

    Logic::Level* _level = nullptr;
    tamsel::ResourcesService* _resources = nullptr;
    std::vector<std::unique_ptr<FakeWallView>> _wallViews;  // kept past the level: walls may outlive it
    std::vector<std::unique_ptr<FakeDiceView>> _diceViews;
};

class DiceLevelIntegrationTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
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

    std::vector<std::shared_ptr<Configs::DiceConfig>> order = player->AvailableDices();
    ASSERT_GE(order.size(), 2u) << "level " << number << " should offer at least two dice";
    player->AddedDice(order[0]->WeaponType);

    int completes = 0, levelUps = 0, newDiceTaken = 0;
    level->Xp()->OnChange.Subscribe([&](int, int, bool isLevelUp) {
        if (!isLevelUp) return;
        ++levelUps;
        auto cards = game.Level()->GetCards(3);
        ASSERT_FALSE(cards.empty());
        auto chosen = cards.front();
        for (const auto& card : cards)
            if (card->Type() == Configs::CardType::NewDice) chosen = card;
        if (chosen->Type() == Configs::CardType::NewDice) {
            ++newDiceTaken;
            EXPECT_EQ(chosen->DiceConfig(), order[player->Dices().size()])
                << "next dice in configuration order";
        }
        chosen->AcceptUpgrade(player);
    });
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
    for (; frames < 60 * 60 * 20 && completes == 0; ++frames) frame();
    ASSERT_EQ(completes, 1) << "not complete after " << frames << " frames";
    for (int i = 0; i < 30; ++i) frame();  // a finished level is no longer updated
    EXPECT_EQ(completes, 1);

    EXPECT_DOUBLE_EQ(resources->GetResourceValue("coinInLevel"), host->expectedRewards["coinInLevel"]);
    EXPECT_DOUBLE_EQ(resources->GetResourceValue("xp"), host->expectedRewards["xp"]);
    EXPECT_GT(host->expectedRewards["xp"], 0);
    EXPECT_GT(levelUps, 0);
    EXPECT_GT(newDiceTaken, 0);
    ASSERT_EQ(player->Dices().size(), static_cast<size_t>(newDiceTaken) + 1);
    for (size_t i = 0; i < player->Dices().size(); ++i) EXPECT_EQ(player->Dices()[i]->Config(), order[i]);

    host->Unbind();
    game.ClearLevel();
    RecordProperty("frames", frames);
}

}  // namespace
