/*
 * Checks the Tetris rules from player creation to the effect of an accepted card. The fixture
 * prepares a game with three weapons, and MakePlayer turns it into a player that places its dice
 * through a fake view. The tests then draw hands from a deck or build single cards, accept them,
 * and read the result from the dice and the view. Loading of the real game configurations and the
 * choice of rules by game type are covered as well.
 */
#include "game/logic/tetris/TetrisGameRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "TetrisFakes.h"
#include "engine/core/Link.h"
#include "engine/core/Random.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/scene/GameObject.h"
#include "framework/save/SaveService.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/GameConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"
#include "game/logic/GameTypeFactory.h"
#include "game/logic/Level.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Cards.h"
#include "game/logic/dice/DiceFakes.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/logic/tetris/TetrisPlayerController.h"
#include "support/StoreFixture.h"

namespace {

using namespace tetrisfakes;
using Logic::TetrisDiceController;
using Logic::TetrisGameRules;
using Logic::TetrisPlayerController;
using Morvane::WeaponType;
using Morvane::Configs::CardType;
using Morvane::Logic::Card;
using Morvane::Logic::Cards;
using Morvane::Logic::GameType;
using Morvane::Logic::GameTypeFactory;

// Holds everything a Tetris player needs. Player and view are linked to each other, so MakePlayer
// may run only after SetUp has built the view.
class TetrisRulesTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // A fixed seed makes the drawn hands and the shuffled side ids the same on every run, so a
        // failure can be repeated.
        engine::Random::InitState(11);
        engine::GameObject::Create("Services")
            ->AddComponent<tamsel::SaveService>()
            ->Init([](tamsel::BaseService*, bool) {});
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        game =
            dicefakes::MakeGame({{WeaponType::Machinegun, 0}, {WeaponType::Saw, 0}, {WeaponType::Laser, 0}});
        upgrades = std::make_shared<Morvane::Logic::DicesUpgrades>(game->Dices);
        view = std::make_unique<FakePlayerView>(host, field.controller.get());
        for (WeaponType type : {WeaponType::Machinegun, WeaponType::Saw, WeaponType::Laser}) {
            // All three kinds start with the sides 1 to 6, which lets the tests work out expected
            // values by hand.
            view->config.Dices.push_back(DiceKind(type, Sides({1, 2, 3, 4, 5, 6})));
            view->weaponViews.insert(type);
        }
        // The last kind added is Laser. Its icon is set so that a test can follow it into the
        // converted dice configuration.
        view->config.Dices.back()->Icon = "laserDice";
    }
    void TearDown() override {
        // The player goes before the view because its dice were given pointers to links that live
        // inside the view's dice views.
        player.reset();
        view.reset();
        StoreFixture::TearDown();
    }
    /// A Tetris player of the rules, bound to the fake view, with dice of the given weapons.
    TetrisPlayerController& MakePlayer(std::vector<WeaponType> dice) {
        auto made =
            rules.CreatePlayer(game, std::make_shared<Morvane::Configs::TetrisLevelModel>(), upgrades, host);
        // Ownership moves from the returned pointer to `player`, now under the concrete type whose
        // Tetris methods the tests call.
        player.reset(dynamic_cast<TetrisPlayerController*>(made.release()));
        // The order matters: the list of available dice is filled and the view bound before the
        // first AddDice, which places its dice through that view.
        player->RefreshAvailableDicesForLevel(1);
        view->link.Bind(player->ViewLink());
        for (WeaponType type : dice) player->AddDice(view->config.GetDiceModel(type));
        return *player;
    }

    TetrisGameRules rules;
    Host* host = nullptr;
    std::shared_ptr<Morvane::Configs::GameConfig> game;
    std::shared_ptr<Morvane::Logic::DicesUpgrades> upgrades;
    FakeField field;
    std::unique_ptr<FakePlayerView> view;
    std::unique_ptr<TetrisPlayerController> player;
};

// Creating a level must pick the player class by game type, hand over the level's prices only when
// the level is of the Tetris kind, and report an unknown type instead of failing silently.
TEST_F(TetrisRulesTest, TheFactoryBuildsTetrisPlayersAndRefusesTheUnknownType) {
    EXPECT_NE(dynamic_cast<const TetrisGameRules*>(GameTypeFactory::Get(GameType::Tetris).get()), nullptr);
    EXPECT_EQ(GameTypeFactory::Get(GameType::Unknown), nullptr);

    Morvane::Configs::RegisterConfigTypes();
    engine::AssetDatabase database;
    auto tetris = database.Load<Morvane::Configs::GameConfig>("tetris/GameConfig");
    auto dice = database.Load<Morvane::Configs::GameConfig>("dice/GameConfig");
    ASSERT_TRUE(tetris && dice) << testing::PrintToString(database.Problems());

    Morvane::Logic::Level built(1, tetris, GameType::Tetris, upgrades, host);
    auto* tetrisPlayer = dynamic_cast<TetrisPlayerController*>(built.Player());
    ASSERT_NE(tetrisPlayer, nullptr);
    EXPECT_EQ(tetrisPlayer->LevelModel(), tetris->Levels.front()) << "the level's block prices";
    ASSERT_NE(tetrisPlayer->LevelModel(), nullptr);
    EXPECT_GT(tetrisPlayer->LevelModel()->FirstBlockPrice, 0);
    built.Start();
    built.Update(0.1f);
    // One update after Start is enough for the player to aim at the same wall that the spawner
    // holds.
    EXPECT_EQ(tetrisPlayer->CurrentWall(), built.WallSpawner()->CurrentWall());
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);

    Morvane::Logic::Level diceLevels(1, dice, GameType::Tetris, upgrades, host);
    ASSERT_NE(dynamic_cast<TetrisPlayerController*>(diceLevels.Player()), nullptr);
    EXPECT_EQ(dynamic_cast<TetrisPlayerController*>(diceLevels.Player())->LevelModel(), nullptr)
        << "a level of another kind gives no prices";

    // An unknown type leaves the level invalid and without a player, so callers have to check
    // IsValid() before using Player().
    Morvane::Logic::Level unknown(1, tetris, GameType::Unknown, upgrades, host);
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_EQ(unknown.Player(), nullptr);
    // The list was empty before, so exactly one entry also shows that the Tetris level built from
    // the dice configuration reported nothing.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("game type 0"), std::string::npos) << problems[0];
}

TEST_F(TetrisRulesTest, HandsAimAtTetrisDiceAndOfferNewDiceOnlyWhileOneIsLeft) {
    game->DicesUpgrades = {dicefakes::MakeCard(CardType::ChangeTwoSides),
                           dicefakes::MakeCard(CardType::Cooldown),
                           dicefakes::MakeCard(CardType::NewDice, 1, 2)};
    auto deck = rules.CreateCards(*game);
    // With Saw and Laser placed, Machinegun is the only weapon left, so any new-dice card has to
    // offer it.
    auto& tetrisPlayer = MakePlayer({WeaponType::Saw, WeaponType::Laser});
    std::set<CardType> kinds;
    // One hand of three need not contain every kind. Collecting the kinds over twenty hands lets
    // the check below demand all three.
    for (int hand = 0; hand < 20; ++hand) {
        auto cards = rules.GetCards(tetrisPlayer, *deck, *game, 3);
        ASSERT_EQ(cards.size(), 3u);
        for (const auto& card : cards) {
            kinds.insert(card->Type());
            // Dice() stays null even for upgrade cards here; their target is found through
            // TetrisDice() instead.
            EXPECT_EQ(card->Dice(), nullptr);
            if (card->Type() == CardType::NewDice) {
                EXPECT_EQ(card->TetrisDice(), nullptr);
                // Compares pointers: the card has to offer the very configuration that the player
                // would add next.
                EXPECT_EQ(card->DiceConfig(), tetrisPlayer.NeedNextDice());
                EXPECT_EQ(card->WeaponType(), WeaponType::Machinegun);
            } else {
                ASSERT_NE(card->TetrisDice(), nullptr);
                EXPECT_EQ(card->WeaponType(), card->TetrisDice()->Model()->WeaponType);
                if (card->Type() == CardType::ChangeTwoSides) {
                    EXPECT_EQ(card->GetIcon(), "") << "a change card aimed at a weapon shows no icon";
                }
            }
        }
    }
    EXPECT_EQ(kinds.size(), 3u);

    // Adds the Machinegun as the third dice. Nothing is left to offer, so the next twenty hands
    // must do without new-dice cards although the deck still has one.
    tetrisPlayer.AddedNextDice();
    ASSERT_EQ(tetrisPlayer.DicesCount(), 3);
    for (int hand = 0; hand < 20; ++hand)
        for (const auto& card : rules.GetCards(tetrisPlayer, *deck, *game, 3))
            EXPECT_NE(card->Type(), CardType::NewDice);

    // A player of the general class has no Tetris dice to aim at, so the rules answer with an
    // empty hand.
    Morvane::Logic::Player plain(game->Player, game, upgrades);
    EXPECT_TRUE(rules.GetCards(plain, *deck, *game, 3).empty()) << "not a Tetris player";
}

// A change card fixes a shuffled order of side ids when it is built. The texts it shows and the
// sides it raises must both use the first entries of that order, otherwise the player would see
// one side and upgrade another.
TEST_F(TetrisRulesTest, ChangeCardsShowAndRaiseTheSameShuffledSideIds) {
    auto& tetrisPlayer = MakePlayer({WeaponType::Laser});
    auto dice = tetrisPlayer.Dices()[0];
    // Raising side 4 from 5 to 15 separates the running value from the starting one, so the checks
    // below can tell which of them was used.
    dice->UpgradeStats(4, 10);  // sides 1, 2, 3, 4, 15, 6
    Card card(dicefakes::MakeCard(CardType::ChangeThreeSides, 2.7f), dice, nullptr);
    const auto& ids = card.EdgesIndexes();
    ASSERT_EQ(ids.size(), 6u);
    // The set comparison allows any order but requires each id from 0 to 5 exactly once, given the
    // size of six.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
    std::vector<int> before;
    // The values are copied before the upgrade, since they serve both the old texts and the
    // expected sums afterwards.
    for (int id = 0; id < 6; ++id) before.push_back(dice->GetSideValue(id));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(card.GetOldText(i),
                  std::to_string(before[static_cast<size_t>(ids[static_cast<size_t>(i)])]));
    // Index 6 is one past the last side and gives an empty text.
    EXPECT_EQ(card.GetOldText(6), "");
    EXPECT_EQ(card.GetNewText(), "+2.7");
    EXPECT_EQ(card.GetIcon(), "card3") << "no weapon configuration: the card's own icon";

    // Shown as the Dice-game dice of its kind: the kind's starting sides, not the running values.
    ASSERT_NE(card.DiceConfig(), nullptr);
    EXPECT_EQ(card.WeaponType(), WeaponType::Laser);
    ASSERT_EQ(card.DiceConfig()->Edges.size(), 6u);
    EXPECT_EQ(card.DiceConfig()->Edges[4].Number, 5);
    EXPECT_EQ(card.DiceConfig()->Icon, "laserDice");

    card.AcceptUpgrade(&tetrisPlayer);
    for (int id = 0; id < 6; ++id) {
        // Only the first three shuffled ids belong to this card; with the order 4, 0, 2, 5, 1, 3
        // the sides 4, 0 and 2 change.
        const bool changed = std::find(ids.begin(), ids.begin() + 3, id) != ids.begin() + 3;
        // The card shows +2.7 but adds the whole part, 2. Side 4 therefore ends at 17 if chosen
        // and stays at 15 if not.
        EXPECT_EQ(dice->GetSideValue(id), before[static_cast<size_t>(id)] + (changed ? 2 : 0))
            << "side " << id;
    }
    // The new value must also reach the dice view, not just the stored side.
    EXPECT_EQ(view->diceViews[0]->texts[ids[0]], std::to_string(before[static_cast<size_t>(ids[0])] + 2));
}

TEST_F(TetrisRulesTest, CooldownAndNewDiceCardsActOnTheTetrisGame) {
    auto& tetrisPlayer = MakePlayer({WeaponType::Laser});
    auto dice = tetrisPlayer.Dices()[0];
    auto cooldown = dicefakes::MakeCard(CardType::Cooldown, 20);
    cooldown->MinDelay = 0.9f;  // a Dice-game floor; the Tetris cooldown has none
    Card(cooldown, dice, nullptr).AcceptUpgrade(&tetrisPlayer);
    // A limit at MinDelay would give 0.9 here, so 0.8 proves that the floor plays no part.
    EXPECT_FLOAT_EQ(dice->Cooldown(), 0.8f);
    EXPECT_EQ(Card(cooldown, dice, nullptr).GetNewText(), "");

    // Laser is taken, so the next dice on offer is the Machinegun, and accepting the card must
    // place that one.
    Card newDice(dicefakes::MakeCard(CardType::NewDice), tetrisPlayer.NeedNextDice());
    EXPECT_EQ(newDice.GetNewText(), "");
    newDice.AcceptUpgrade(&tetrisPlayer);
    ASSERT_EQ(tetrisPlayer.DicesCount(), 2);
    EXPECT_EQ(tetrisPlayer.Dices()[1]->Model()->WeaponType, WeaponType::Machinegun);

    // The empty pointer is typed to select the constructor for a Tetris dice. Such a card has no
    // sides, no texts and an unknown weapon, and accepting it must do no harm.
    Card noTarget(dicefakes::MakeCard(CardType::ChangeOneSide), std::shared_ptr<TetrisDiceController>(),
                  nullptr);
    EXPECT_TRUE(noTarget.EdgesIndexes().empty());
    EXPECT_EQ(noTarget.GetOldText(0), "");
    noTarget.AcceptUpgrade(&tetrisPlayer);
    EXPECT_EQ(noTarget.WeaponType(), WeaponType::Unknown);
}

}  // namespace
