/*
 * Runs Bootstrap from its scene to a game scene and checks the service start-up, the choice of
 * game and what gets stored. SetUp registers the scenes and a save service that outlives scene
 * loads; Build then wires a Bootstrap with counting services, two buttons and an optional preset
 * game type. Stepping frames does the rest: services start one after another, then either the
 * preset game loads or the buttons wait for a click. RunToGameScene steps until the loader scene
 * has gone, and the tests compare the recorded progress and times, the active scene and the stored
 * GameType.
 */
#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "framework/save/SaveService.h"
#include "framework/scene_loader/SceneLoader.h"
#include "game/configs/GameConfig.h"
#include "game/view/Bootstrap.h"
#include "support/StoreFixture.h"

using namespace Morvane;
using engine::GameObject;
using engine::SceneManager;
using testing::ElementsAre;
using testing::FloatEq;

namespace {

// Notes the time of its Init and completes at once, so the gaps between the recorded times come
// from Bootstrap's own waiting and not from slow services.
struct CountingService : tamsel::BaseService {
    // Points at the fixture's list and is dereferenced unchecked, so Build sets it before the
    // service can be started.
    std::vector<double>* initTimes = nullptr;
    void Init(Callback cb) override {
        // The base class takes the callback first, before InitComplete reports success.
        BaseService::Init(std::move(cb));
        initTimes->push_back(engine::Time::TimeSinceStart());
        InitComplete(true);
    }
};

class BootstrapTest : public testsupport::StoreFixture {
  protected:
    Bootstrap* boot = nullptr;
    std::vector<float> progress;
    std::vector<double> initTimes;

    // The build indices matter: 0 is the start scene, 1 the loader, and 2 and 3 the game scenes,
    // which RunToGameScene recognises by an index of at least 2. The list is cleared first so that
    // scenes registered earlier do not mix in.
    void SetUp() override {
        StoreFixture::SetUp();
        SceneManager::ClearBuildList();
        SceneManager::RegisterBuildScene(0, "Boot", [](engine::Scene&) {});
        SceneManager::RegisterBuildScene(1, "Loader", [](engine::Scene&) {
            GameObject::CreateUI("loader")->AddComponent<tamsel::SceneLoader>();
        });
        SceneManager::RegisterBuildScene(2, "Tetris", [](engine::Scene&) {});
        SceneManager::RegisterBuildScene(3, "Dice", [](engine::Scene&) {});
        SceneManager::LoadScene(0);
        // Starting a Dice game loads its stored dice upgrades through the save service.
        auto* save = GameObject::Create("save")->AddComponent<tamsel::SaveService>();
        // Without this the save service would go away with the Boot scene.
        engine::Object::DontDestroyOnLoad(save->GetGameObject());
        save->Init([](tamsel::BaseService*, bool) {});
    }
    void Build(int serviceCount, Logic::GameType preset = Logic::GameType::Unknown) {
        // Everything is wired in one scope, including the progress subscription at its end,
        // because the tests expect to receive the very first value, 0.
        engine::Engine::ConstructionScope scope;
        boot = GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
        for (int i = 0; i < serviceCount; ++i) {
            // The services are children of the Bootstrap object, as is the game service, so they
            // stay with it when the scene changes.
            auto* s = GameObject::Create("service", boot->GetTransform())->AddComponent<CountingService>();
            s->initTimes = &initTimes;
            boot->_services.push_back(s);
        }
        boot->_gameService =
            GameObject::Create("game", boot->GetTransform())->AddComponent<Logic::GameService>();
        TetrisButton() = GameObject::CreateUI("tetris")->AddComponent<engine::Button>();
        DiceButton() = GameObject::CreateUI("dice")->AddComponent<engine::Button>();
        boot->_gameType = preset;
        boot->OnProgress.Subscribe([this](float p) { progress.push_back(p); });
    }
    // Both accessors return a reference into Bootstrap's button map, which lets Build assign the
    // buttons through them.
    engine::Ref<engine::Button>& DiceButton() { return boot->_typeButtons[Logic::GameType::Dice]; }
    engine::Ref<engine::Button>& TetrisButton() { return boot->_typeButtons[Logic::GameType::Tetris]; }
    // Waits for a game scene to be active and the loader to be unloaded. The limit of 300 steps
    // ends a load that never finishes, and the checks after the call then fail instead of the test
    // hanging.
    void RunToGameScene() {
        for (int i = 0; i < 300 && !(SceneManager::GetActiveScene()->BuildIndex() >= 2 &&
                                     !SceneManager::GetSceneByName("Loader"));
             ++i)
            Step();
    }
};

TEST_F(BootstrapTest, ServicesStartInOrderAtLeastATenthApartWithProgress) {
    Build(3, Logic::GameType::Tetris);
    RunToGameScene();
    // One value at the start and one after each service: with three services 0, 1/3, 2/3 and 1.
    EXPECT_THAT(progress, ElementsAre(0.0f, FloatEq(1.0f / 3), FloatEq(2.0f / 3), 1.0f));
    ASSERT_EQ(initTimes.size(), 3u);
    // The small allowance absorbs rounding in the time differences.
    for (size_t i = 1; i < initTimes.size(); ++i) EXPECT_GE(initTimes[i] - initTimes[i - 1], 0.1 - 1e-6);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Tetris");
    // The type is stored as a number: 1 for Tetris here, 2 for Dice in the tests below.
    EXPECT_EQ(engine::SettingsStore::GetInt("GameType"), 1);
    ASSERT_NE(boot->_gameService->Game(), nullptr);
    EXPECT_EQ(boot->_gameService->CurrentGameType(), Logic::GameType::Tetris);
    EXPECT_TRUE(boot);  // kept across the load
}

TEST_F(BootstrapTest, NoServicesFinishesAfterFirstWait) {
    Build(0, Logic::GameType::Dice);
    StepSeconds(0.2f);
    // With no services there are no steps in between, so progress goes from 0 straight to 1.
    EXPECT_THAT(progress, ElementsAre(0.0f, 1.0f));
    RunToGameScene();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Dice");
    ASSERT_NE(boot->_gameService->Game(), nullptr);
    EXPECT_EQ(boot->_gameService->CurrentGameType(), Logic::GameType::Dice);
}

TEST_F(BootstrapTest, UnknownTypeOffersButtonsAndClickStartsThatType) {
    Build(1);
    // The buttons are active as created; the first frame hides them and they come back once the
    // services are done.
    EXPECT_TRUE(DiceButton()->GetGameObject()->ActiveSelf());
    Step();
    EXPECT_FALSE(DiceButton()->GetGameObject()->ActiveSelf());
    StepSeconds(0.5f);
    ASSERT_TRUE(DiceButton());
    EXPECT_TRUE(DiceButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(TetrisButton()->GetGameObject()->ActiveSelf());
    // Without a preset type nothing loads until a button is clicked.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");
    DiceButton()->OnClick.Raise();
    RunToGameScene();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Dice");
    EXPECT_EQ(engine::SettingsStore::GetInt("GameType"), 2);
}

TEST_F(BootstrapTest, ATapDuringTheLoadOfTheChosenGameIsIgnored) {
    Build(0);
    StepSeconds(0.5f);
    DiceButton()->OnClick.Raise();
    // The click creates the game at once, before any frame, so the pointer can be kept to compare
    // with later.
    Logic::MorvaneGame* game = boot->_gameService->Game();
    ASSERT_NE(game, nullptr);
    Step();
    // The load is under way by now; neither the same button nor the other one may start a second
    // game.
    DiceButton()->OnClick.Raise();
    TetrisButton()->OnClick.Raise();
    RunToGameScene();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Dice");
    // A second load would show up as an extra scene.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(boot->_gameService->Game(), game) << "the first game goes on";
    EXPECT_EQ(engine::SettingsStore::GetInt("GameType"), 2);
}

TEST_F(BootstrapTest, BrokenContentKeepsTheChoiceAndNamesTheProblem) {
    Build(0, Logic::GameType::Dice);
    // An empty config takes the place of the Dice content before the first step, so the preset
    // game cannot start and the buttons are offered instead.
    boot->_gameService->configs[Logic::GameType::Dice] = std::make_shared<Configs::GameConfig>();
    StepSeconds(1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");
    EXPECT_EQ(boot->_gameService->Game(), nullptr);
    EXPECT_TRUE(DiceButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(problems.empty());
    // A type whose game failed to start must not be stored.
    EXPECT_FALSE(engine::SettingsStore::HasKey("GameType"));
}

}  // namespace
