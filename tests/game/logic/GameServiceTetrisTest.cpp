/*
 * Checks that GameService can start a Tetris game from the shipped content and refuses to when the
 * Tetris rules do not cover the game's dice. The first test goes through Init and InitGame and
 * then inspects the configs the service holds. The second swaps the service's rules for an altered
 * copy before InitGame, so the order of load, replace and start matters.
 */
#include <gmock/gmock.h>

#include <memory>

#include "engine/core/scene/GameObject.h"
#include "framework/save/SaveService.h"
#include "game/configs/GameConfig.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"
#include "game/logic/GameService.h"
#include "game/logic/MorvaneGame.h"
#include "support/StoreFixture.h"

namespace {

using Morvane::Logic::GameService;
using Morvane::Logic::GameType;
using testing::Contains;
using testing::HasSubstr;

class GameServiceTetrisTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(
            [](tamsel::BaseService*, bool) {});
        service = engine::GameObject::Create("game")->AddComponent<GameService>();
    }
    GameService* service = nullptr;
};

TEST_F(GameServiceTetrisTest, TheShippedTetrisContentStartsATetrisGameWithItsShapesAndField) {
    service->Init([](tamsel::BaseService*, bool ok) { EXPECT_TRUE(ok); });
    ASSERT_TRUE(service->InitGame(GameType::Tetris)) << testing::PrintToString(problems);
    EXPECT_EQ(service->CurrentGameType(), GameType::Tetris);

    const auto& config = service->configs.at(GameType::Tetris);
    ASSERT_FALSE(config->Levels.empty());
    // Confirms that the level JSON was loaded as the Tetris type, not just as the common base.
    EXPECT_NE(dynamic_cast<Morvane::Configs::TetrisLevelModel*>(config->Levels.front().get()), nullptr);
    auto rules = service->GetTetrisConfig();
    auto grid = service->GetTetrisGridConfig();
    ASSERT_NE(rules, nullptr);
    ASSERT_NE(grid, nullptr);
    // Compares pointers: asking twice must give the same object.
    EXPECT_EQ(service->GetTetrisConfig(), rules) << "one shared instance";
    EXPECT_GE(rules->BlockModels.size(), 5u);
    EXPECT_EQ(grid->ColCount, 3);
    EXPECT_EQ(grid->RowCount, 4);
    ASSERT_FALSE(grid->LockData.empty());
    EXPECT_NE(grid->LockData.front().BlockModel, nullptr);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(GameServiceTetrisTest, TetrisShapesAndDiceKindsThatCannotServeTheGameRefuseIt) {
    // Loads the content without starting a game, so that there are rules to copy and replace.
    service->LoadConfigs();
    // A copy, so clearing the dice kinds leaves the loaded object as it was.
    auto rules = std::make_shared<Morvane::Tetris::Models::TetrisConfig>(*service->GetTetrisConfig());
    rules->Dices.clear();
    service->tetrisConfig = rules;
    EXPECT_FALSE(service->InitGame(GameType::Tetris));
    EXPECT_EQ(service->Game(), nullptr);
    // The reason for the refusal must reach the log and name the dice concerned.
    EXPECT_THAT(problems, Contains(HasSubstr("Machinegun dice has no Tetris dice kind")));
}

}  // namespace
