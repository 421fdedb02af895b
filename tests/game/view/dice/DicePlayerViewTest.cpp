/*
 * Binds a dice player to the machine view built from the templates and checks that the two stay in
 * step. The fixture makes a player over a laser grid of a chosen size, then a view from the
 * current tuning, and Init joins them. From there the tests change the player, by adding dice or
 * raising its move event, and read the result off the view. The last test takes the pair apart in
 * both orders, since either side may outlive the other.
 */
#include "game/view/dice/DicePlayerView.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "framework/save/SaveService.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/logic/dice/GridCell.h"
#include "game/view/dice/NonPhysicDiceView.h"

namespace {

using namespace boardtest;
using engine::Vector2Int;
using Morvane::Logic::DicePlayer;
using Morvane::Logic::DicesUpgrades;

class DicePlayerViewTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        auto* save = engine::GameObject::Create("Services")->AddComponent<tamsel::SaveService>();
        save->Init([](tamsel::BaseService*, bool) {});
    }
    // The caller owns the player, which lets a test drop it while its view still stands. The
    // upgrades stay in the fixture until the next call replaces them.
    std::unique_ptr<DicePlayer> MakePlayer(Vector2Int gridSize) {
        auto level = std::make_shared<Configs::DiceLevelConfig>();
        level->PlayerGrid =
            MakeGrid(gridSize.x, gridSize.y,
                     std::vector<CellSetup>(size_t(gridSize.x * gridSize.y), {WeaponType::Laser}));
        upgrades = std::make_shared<DicesUpgrades>(game->Dices);
        auto player = std::make_unique<DicePlayer>(game, level, upgrades, host);
        player->RefreshAvailableDicesForLevel(1);
        return player;
    }
    View::DicePlayerView* MakeView() {
        // The scope closes on return, so the template is built inside it and Init runs outside it.
        engine::Engine::ConstructionScope scope;
        return View::DiceTemplates::Player(tuning);
    }
    // Gives the index of the one active platform, or -2 when none or several are active. With
    // platforms 0 and 2 both active the count is 2, so the answer is -2, which matches no expected
    // index.
    static int ShownPlatform(View::DicePlayerView* view) {
        int shown = -1, count = 0;
        for (size_t i = 0; i < view->_platforms.size(); ++i)
            if (view->_platforms[i]->GetGameObject()->ActiveSelf()) {
                shown = int(i);
                ++count;
            }
        return count == 1 ? shown : -2;
    }

    std::shared_ptr<DicesUpgrades> upgrades;
};

TEST_F(DicePlayerViewTest, ExactlyOnePlatformShowsForAnyGridSize) {
    struct Case {
        std::vector<Vector2Int> platforms;
        Vector2Int grid;
        int shown;
        bool warned;
    };
    // A repeated size goes to its last entry: {3, 4} stands at 0 and 2, and 2 is shown. A size
    // with no match, {2, 2}, falls back to platform 0 with a warning, yet the grid still has its
    // own 4 cells.
    for (const auto& c :
         {Case{{{3, 3}, {3, 4}, {4, 4}}, {3, 4}, 1, false}, Case{{{3, 3}, {3, 4}, {4, 4}}, {4, 4}, 2, false},
          Case{{{3, 4}, {3, 3}, {3, 4}}, {3, 4}, 2, false},
          Case{{{3, 3}, {3, 4}, {4, 4}}, {2, 2}, 0, true}}) {
        problems.clear();
        // The sizes must be in the tuning before MakeView, which builds the platforms from it.
        tuning.platformSizes = c.platforms;
        auto player = MakePlayer(c.grid);
        View::DicePlayerView* view = MakeView();
        view->Init(player.get());
        EXPECT_EQ(ShownPlatform(view), c.shown) << c.grid.x << "x" << c.grid.y;
        EXPECT_EQ(view->CurrentPlatform(), view->_platforms[size_t(c.shown)].Get());
        EXPECT_EQ(view->CurrentGrid()->Cells().size(), size_t(c.grid.x * c.grid.y));
        EXPECT_EQ(!problems.empty(), c.warned);
        engine::Object::DestroyImmediate(view->GetGameObject());
    }
}

TEST_F(DicePlayerViewTest, EveryAddedDiceGetsAModelOnItsCellAndTheMachineStands) {
    auto player = MakePlayer({3, 3});
    player->AddedDice(WeaponType::Saw);  // before the view binds
    View::DicePlayerView* view = MakeView();
    view->Init(player.get());
    EXPECT_EQ(player->View(), view);
    EXPECT_FALSE(view->IsMove());
    EXPECT_TRUE(view->_animators[0]->IsTriggerSet("stay"));
    player->AddedDice(WeaponType::Laser);
    ASSERT_EQ(view->DiceViews().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        View::DiceView* diceView = view->DiceViews()[i];
        const auto& dice = player->Dices()[i];
        EXPECT_EQ(dice->View(), diceView);
        ASSERT_NE(dice->Cell(), nullptr);
        // Sharing the cells' parent is what lets the local position be compared with the cell's
        // own position below.
        EXPECT_EQ(diceView->GetTransform()->Parent(), view->CurrentGrid()->CellsParent());
        const auto centre = dice->Cell()->Position();
        EXPECT_FLOAT_EQ(diceView->GetTransform()->LocalPosition().x, centre.x);
        EXPECT_FLOAT_EQ(diceView->GetTransform()->LocalPosition().z, centre.z);
    }
    player->OnMove.Raise();
    EXPECT_TRUE(view->IsMove());
    EXPECT_TRUE(view->_animators[0]->IsTriggerSet("move"));
}

TEST_F(DicePlayerViewTest, TheViewLetsGoOfThePlayerWhicheverGoesFirst) {
    auto player = MakePlayer({3, 3});
    View::DicePlayerView* first = MakeView();
    first->Init(player.get());
    engine::Object::Destroy(first->GetGameObject());
    // Destroy is followed by a step before the player is asked, so the removal has been carried
    // out by then.
    Step();
    EXPECT_EQ(player->View(), nullptr);

    View::DicePlayerView* second = MakeView();
    second->Init(player.get());
    player->AddedDice(WeaponType::Saw);
    player->Dispose();
    player.reset();  // the level drops its player before the scene goes
    EXPECT_EQ(second->GetDicePlayer(), nullptr);
    // The player's memory is already gone here, so the view's teardown must manage without it.
    engine::Object::Destroy(second->GetGameObject());
    Step();
}

}  // namespace
