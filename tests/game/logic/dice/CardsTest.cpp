/*
 * Checks the weighted deck that offers upgrade cards and the effect of one card on a live dice.
 * The deck tests draw many times from a fixed seed and compare frequencies with the weights. The
 * card tests share a fixture holding a running six-faced dice on a one-cell grid; they build a
 * Card around it, read its texts, call AcceptUpgrade and look at the dice's numbers or delay. Time
 * moves only through StepSeconds, so cooldown results depend on where in its cycle the dice stands
 * when the card is accepted.
 */
#include "game/logic/dice/Cards.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "DiceFakes.h"
#include "engine/core/Random.h"
#include "engine/core/scene/GameObject.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Grid.h"
#include "support/EngineFixture.h"

namespace {

using namespace dicefakes;
using Configs::CardType;
using Morvane::Logic::Card;
using Morvane::Logic::Cards;

/// How often each entry of `deck` is drawn in `draws` draws with a fixed seed.
std::vector<int> Draw(const Cards& deck, const std::vector<std::shared_ptr<Configs::CardConfig>>& kinds,
                      int draws) {
    // Reseeding on each call makes two calls with the same deck return identical counts, which the
    // repeat check relies on.
    engine::Random::InitState(1234);
    std::vector<int> counts(kinds.size(), 0);
    for (int i = 0; i < draws; ++i) {
        auto drawn = deck.GetRandomUpgrade();
        // Entries are matched by pointer, so the deck has to hand out the very configuration
        // objects it was given; an equal copy would count for nothing.
        for (size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k] == drawn) ++counts[k];
    }
    return counts;
}

TEST(CardsTest, KindsAreDrawnInProportionToTheirWeights) {
    // The weights 1, 0 and 3 sum to 4, giving expected shares of 1/4, 0 and 3/4. With 8000 draws
    // the tolerance of 0.02 is 160 draws either way.
    std::vector kinds = {MakeCard(CardType::ChangeOneSide, 1, 1), MakeCard(CardType::Cooldown, 1, 0),
                         MakeCard(CardType::NewDice, 1, 3)};
    Cards deck(kinds);
    auto counts = Draw(deck, kinds, 8000);
    EXPECT_EQ(counts[1], 0) << "a kind of weight 0 is never drawn";
    EXPECT_NEAR(counts[0] / 8000.0, 0.25, 0.02);
    EXPECT_NEAR(counts[2] / 8000.0, 0.75, 0.02);
    EXPECT_EQ(Draw(deck, kinds, 8000), counts) << "a seeded run repeats";

    // A weightless entry in first place is its own edge case: a draw at the very bottom of the
    // range must still skip it.
    std::vector leadingZero = {MakeCard(CardType::Cooldown, 1, 0), MakeCard(CardType::NewDice, 1, 2)};
    EXPECT_EQ(Draw(Cards(leadingZero), leadingZero, 2000), (std::vector<int>{0, 2000}));
}

TEST(CardsTest, RemovingAKindLeavesTheConfigurationAndEmptyDeckDrawsNothing) {
    std::vector kinds = {MakeCard(CardType::NewDice), MakeCard(CardType::Cooldown),
                         MakeCard(CardType::NewDice)};
    Cards deck(kinds);
    // Both NewDice entries go at once, leaving one of three. The deck works on its own list, so
    // `kinds` keeps its three entries.
    deck.RemoveUpgrade(CardType::NewDice);
    ASSERT_EQ(deck.Configs().size(), 1u);
    EXPECT_EQ(deck.Configs()[0]->Type, CardType::Cooldown);
    EXPECT_EQ(kinds.size(), 3u);
    for (int i = 0; i < 200; ++i) EXPECT_NE(deck.GetRandomUpgrade()->Type, CardType::NewDice);

    deck.RemoveUpgrade(CardType::Cooldown);
    // Callers have to expect null once the last kind has been removed.
    EXPECT_EQ(deck.GetRandomUpgrade(), nullptr);
}

// Fixture with a Saw dice showing 1 to 6 on a single Laser cell. The kinds differ on purpose for
// the timing tests: a cell of the dice's own kind would add the multiplier show before each shot.
// No view is bound, so a roll takes no moving time either.
class CardTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        game = MakeGame({});
        grid = std::make_shared<Morvane::Logic::Grid>(game, MakeGrid(1, 1, {{WeaponType::Laser}}));
        dice = std::make_shared<Morvane::Logic::Dice>(MakeDice(WeaponType::Saw, {1, 2, 3, 4, 5, 6}), grid,
                                                      1.0f, host);
    }
    // Snapshot of the six face numbers, taken by value so it can be compared after a card has
    // changed the dice.
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (int i = 0; i < 6; ++i) out.push_back(dice->GetEdgeNumber(i));
        return out;
    }

    Host* host = nullptr;
    std::shared_ptr<Configs::GameConfig> game;
    std::shared_ptr<Morvane::Logic::Grid> grid;
    std::shared_ptr<Morvane::Logic::Dice> dice;
};

TEST_F(CardTest, ChangeCardsShowAndChangeTheSameShuffledFaces) {
    // The three cards act on the same dice one after another, so numbers accumulate; each round
    // therefore takes a fresh `before`.
    for (auto [type, faces] : {std::pair{CardType::ChangeOneSide, 1}, std::pair{CardType::ChangeTwoSides, 2},
                               std::pair{CardType::ChangeThreeSides, 3}}) {
        SCOPED_TRACE(faces);
        Card card(MakeCard(type, 2.7f), dice, game->GetWeapon(WeaponType::Saw));
        std::vector<int> indexes = card.EdgesIndexes();
        std::sort(indexes.begin(), indexes.end());
        // The card holds a shuffled order of all six faces, whatever its type. Sorting a copy
        // proves no face is missing or repeated, while the card's own order stays intact for the
        // checks below.
        ASSERT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5}));

        auto before = Numbers();
        std::vector<int> expected = before;
        for (int i = 0; i < faces; ++i) {
            // The first `faces` entries of the shuffled order are both the ones shown and the ones
            // changed. If display and upgrade picked separately, the player would see other faces
            // than those raised.
            const int face = card.EdgesIndexes()[static_cast<size_t>(i)];
            EXPECT_EQ(card.GetOldText(i), std::to_string(before[static_cast<size_t>(face)]));
            // The text keeps the fraction, "+2.7", but a face holds a whole number and gains 2.
            expected[static_cast<size_t>(face)] += 2;
        }
        EXPECT_EQ(card.GetNewText(), "+2.7");
        // Face and cooldown cards act on the dice they were built with, so no player is needed
        // here.
        card.AcceptUpgrade(nullptr);
        EXPECT_EQ(Numbers(), expected);
    }
}

TEST_F(CardTest, TextsAndIconsByKind) {
    auto weapon = game->GetWeapon(WeaponType::Saw);
    auto added = MakeDice(WeaponType::Rocket);
    // The last case is built from a dice configuration instead of a live dice. Its icon and weapon
    // type come from that configuration, not from the card's own icon.
    struct Case {
        Card card;
        std::string newText;
        std::string icon;
    } cases[] = {
        {Card(MakeCard(CardType::ChangeOneSide, 1), dice, weapon), "+1", ""},
        {Card(MakeCard(CardType::ChangeTwoSides, 1.5f), dice, nullptr), "+1.5", "card2"},
        {Card(MakeCard(CardType::Cooldown, 25), dice, weapon), "", "card4"},
        {Card(MakeCard(CardType::NewDice), added), "", "diceIcon4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.card.Type()));
        EXPECT_EQ(c.card.GetNewText(), c.newText);
        EXPECT_EQ(c.card.Icon(), c.icon);
    }
    EXPECT_EQ(cases[2].card.GetOldText(0), "");
    EXPECT_EQ(cases[3].card.WeaponType(), WeaponType::Rocket);
    EXPECT_EQ(cases[0].card.WeaponType(), WeaponType::Saw);
}

TEST_F(CardTest, CooldownCardLastsBeyondTheNextShot) {
    ShotRecorder shots;
    dice->SetShootMethod(shots.Method());
    // Without a view the first shot leaves at 1.0 s, so at 1.1 s the 2 s wait has begun. Halving
    // it moves the next shot to 2.0 s, and the one after to 3.0 s, beyond the 2.6 s stepped in
    // total.
    StepSeconds(1.1f);  // first shot done, waiting 2 s
    Card(MakeCard(CardType::Cooldown, 50), dice, nullptr).AcceptUpgrade(nullptr);
    EXPECT_FLOAT_EQ(dice->Delay(), 1.0f);
    StepSeconds(1.5f);  // next shot at 2.0, waiting again
    EXPECT_EQ(shots.shots.size(), 2u);
    EXPECT_FLOAT_EQ(dice->Delay(), 1.0f);
}

TEST_F(CardTest, CooldownCardsStopAtTheirFloor) {
    ShotRecorder shots;
    dice->SetShootMethod(shots.Method());
    StepSeconds(1.1f);  // first shot done, waiting 2 s
    auto quick = MakeCard(CardType::Cooldown, 50);
    // The floor has to be set before the card is accepted, since accepting is what applies it to
    // the delay.
    quick->MinDelay = 0.6f;
    // 2 s → 1 s → 0.6 s (not 0.5) → stays 0.6 s.
    for (float expected : {1.0f, 0.6f, 0.6f}) {
        Card(quick, dice, nullptr).AcceptUpgrade(nullptr);
        EXPECT_FLOAT_EQ(dice->Delay(), expected);
    }
    StepSeconds(3.0f);  // the later waits keep the floor too
    EXPECT_GE(shots.shots.size(), 3u);
    EXPECT_FLOAT_EQ(dice->Delay(), 0.6f);
    // A card with a higher floor never lengthens a wait that is already shorter.
    auto slow = MakeCard(CardType::Cooldown, 10);
    slow->MinDelay = 1.5f;
    // Ten percent off 0.6 s would be 0.54 s, below this card's floor of 1.5 s. Raising the wait to
    // that floor would make an upgrade harmful, so the delay stays put.
    Card(slow, dice, nullptr).AcceptUpgrade(nullptr);
    EXPECT_FLOAT_EQ(dice->Delay(), 0.6f);
}

TEST_F(CardTest, CardWithoutTargetChangesNothing) {
    Card card(MakeCard(CardType::ChangeThreeSides, 2), std::shared_ptr<Morvane::Logic::Dice>(), nullptr);
    EXPECT_TRUE(card.EdgesIndexes().empty());
    card.AcceptUpgrade(nullptr);
    EXPECT_EQ(card.GetOldText(0), "");
    EXPECT_EQ(card.WeaponType(), WeaponType::Unknown);
    // A new-dice card needs a player to add to. There is nothing to assert with a null one; the
    // call just has to return.
    Card(MakeCard(CardType::NewDice), MakeDice(WeaponType::Saw)).AcceptUpgrade(nullptr);
}

}  // namespace
