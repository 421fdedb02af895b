/*
 * Checks the list helpers: reading by index or number, random picks, shuffling, adding and
 * removing several elements, and joining to text. The random helpers draw from the one
 * engine::Random, which SetUp seeds afresh, so the counts below come out the same on every run.
 * Those tests make thousands of draws and compare the counts with the expected share, within a
 * margin several times the usual scatter. Empty lists must give a default value instead of
 * failing.
 */
#include "framework/extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/math/Vector.h"

using tamsel::ListExtensions;

namespace {

class ListExtensionsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Random::InitState(12345); }
};

// Has no text form of its own; ToText is expected to write its values as numbers.
enum class Kind { A, B };

TEST_F(ListExtensionsTest, GetElementWrapsIndex) {
    const std::vector<int> list{10, 11, 12};
    struct Case {
        int index;
        int expected;
    };
    // Indices wrap in both directions: 7 leaves 1 and gives 11, while -4 is one before a full turn
    // back and gives the last element. The % operator alone would leave -1 there.
    for (Case c : {Case{0, 10}, Case{2, 12}, Case{3, 10}, Case{7, 11}, Case{-1, 12}, Case{-4, 12}}) {
        EXPECT_EQ(ListExtensions::GetElement(list, c.index), c.expected) << "index " << c.index;
    }
}

TEST_F(ListExtensionsTest, GetElementNumberCountsFromOneAndClamps) {
    const std::vector<int> list{10, 11, 12};
    struct Case {
        int number;
        int expected;
    };
    // Numbers are held to 1 .. 3. INT32_MIN checks that this happens without overflow, since
    // taking 1 from it first would leave the range of int.
    for (Case c : {Case{0, 10}, Case{1, 10}, Case{2, 11}, Case{3, 12}, Case{9, 12}, Case{-5, 10},
                   Case{INT32_MIN, 10}}) {
        EXPECT_EQ(ListExtensions::GetElementNumber(list, c.number), c.expected) << "number " << c.number;
    }
}

// The default is the type's own empty value: a null pointer, a zero vector or an empty text.
// Asking an empty list for two random elements gives an empty list.
TEST_F(ListExtensionsTest, EmptyListsGiveDefaultValue) {
    const std::vector<std::shared_ptr<int>> pointers;
    EXPECT_EQ(ListExtensions::GetElement(pointers, 3), nullptr);
    EXPECT_EQ(ListExtensions::GetElementNumber(pointers, 1), nullptr);
    EXPECT_EQ(ListExtensions::GetRandom(pointers), nullptr);
    EXPECT_EQ(ListExtensions::Last(pointers), nullptr);
    const std::vector<engine::Vector3> vectors;
    EXPECT_EQ(ListExtensions::GetElement(vectors, 0), engine::Vector3::zero());
    EXPECT_TRUE(ListExtensions::GetRandom(vectors, 2).empty());
    EXPECT_EQ(ListExtensions::ToText(std::vector<int>{}), "");
}

TEST_F(ListExtensionsTest, LastGivesLastElement) {
    EXPECT_EQ(ListExtensions::Last(std::vector<int>{4, 5, 6}), 6);
}

TEST_F(ListExtensionsTest, GetRandomIsUniform) {
    const std::vector<int> list{0, 1, 2, 3};
    std::vector<int> hits(4);
    for (int i = 0; i < 4000; ++i) ++hits[static_cast<size_t>(ListExtensions::GetRandom(list))];
    // Four values share 4000 draws, so 1000 each; the usual scatter is about 27.
    for (int h : hits) EXPECT_NEAR(h, 1000, 150);
}

TEST_F(ListExtensionsTest, RandomWeightsSkipZeroWeightsAndFollowProportions) {
    std::vector<int> hits(4);
    for (int i = 0; i < 4000; ++i)
        ++hits[static_cast<size_t>(ListExtensions::GetRandomWeightsIndex({0, 5, 0, 5}))];
    // A weight of zero must never be drawn, so these counts are exact. The two fives split the
    // draws evenly.
    EXPECT_EQ(hits[0], 0);
    EXPECT_EQ(hits[2], 0);
    EXPECT_NEAR(hits[1], 2000, 200);
    EXPECT_NEAR(hits[3], 2000, 200);

    std::vector<int> skewed(2);
    for (int i = 0; i < 4000; ++i)
        ++skewed[static_cast<size_t>(ListExtensions::GetRandomWeightsIndex({1, 3}))];
    // Weight 1 out of a total of 4 should take a quarter of the 4000 draws.
    EXPECT_NEAR(skewed[0], 1000, 150);
}

TEST_F(ListExtensionsTest, RandomWeightsWithoutWeightGiveZero) {
    EXPECT_EQ(ListExtensions::GetRandomWeightsIndex({0, 0}), 0);
    EXPECT_EQ(ListExtensions::GetRandomWeightsIndex({}), 0);
    // Index 2 holds the only weight, so every draw must land there; with no weight at all the
    // answer is 0.
    EXPECT_EQ(ListExtensions::GetRandomWeightsIndex({0, 0, 7}), 2);
}

TEST_F(ListExtensionsTest, ShuffleProducesEveryPermutationEquallyOften) {
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        // A fresh list each time: shuffling the last result again would mix the orders further and
        // could hide an uneven shuffle.
        std::vector<int> list{1, 2, 3};
        ListExtensions::Shuffle(list);
        ++seen[list];
    }
    // Three elements have 3! = 6 orders, so each is expected 6000 / 6 = 1000 times.
    ASSERT_EQ(seen.size(), 6u);  // includes the unchanged order
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST_F(ListExtensionsTest, ShuffleLeavesShortListsAlone) {
    std::vector<int> empty;
    // Worth its own check because size() is unsigned, so size() - 1 on an empty list wraps to a
    // huge number.
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{9};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(ListExtensionsTest, RandomSubsetHasDistinctPositions) {
    const std::vector<std::string> list{"a", "b", "c", "d", "e"};
    struct Case {
        int count;
        size_t expectedSize;
    };
    // A count above the size gives the whole list, and so does zero or a negative count.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{8, 5}, Case{0, 5}, Case{-2, 5}}) {
        std::vector<std::string> subset = ListExtensions::GetRandom(list, c.count);
        ASSERT_EQ(subset.size(), c.expectedSize) << "count " << c.count;
        // adjacent_find compares neighbours only, so equal values must be brought together first.
        std::sort(subset.begin(), subset.end());
        EXPECT_EQ(std::adjacent_find(subset.begin(), subset.end()), subset.end()) << "count " << c.count;
        for (const std::string& s : subset) EXPECT_NE(std::find(list.begin(), list.end(), s), list.end());
    }
    // Equal values at different positions may both be picked.
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{7, 7}, 2), (std::vector<int>{7, 7}));
}

TEST_F(ListExtensionsTest, RandomSubsetVariesItsFirstPick) {
    const std::vector<int> list{0, 1, 2};
    std::vector<int> firsts(3);
    for (int i = 0; i < 3000; ++i) ++firsts[static_cast<size_t>(ListExtensions::GetRandom(list, 1)[0])];
    for (int f : firsts) EXPECT_NEAR(f, 1000, 150);
}

TEST_F(ListExtensionsTest, AddSkipsDuplicatesOnlyWhenAsked) {
    std::vector<int> unique{1, 2};
    // The second 3 is skipped as well, so each element is compared with what has already been
    // added, not only with the original list.
    ListExtensions::Add(unique, {2, 3, 3}, false);
    EXPECT_EQ(unique, (std::vector<int>{1, 2, 3}));

    std::vector<int> all{1, 2};
    ListExtensions::Add(all, {2, 3, 3}, true);
    EXPECT_EQ(all, (std::vector<int>{1, 2, 2, 3, 3}));

    std::vector<int> self{1, 2};
    // Source and target are the same vector, which grows while it is being read; the result must
    // still be exactly one extra copy.
    ListExtensions::Add(self, self, true);
    EXPECT_EQ(self, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(ListExtensionsTest, RemoveTakesFirstOccurrencePerElement) {
    std::vector<int> list{1, 2, 3, 2, 1};
    // Taking out the first 2 leaves 1, 3, 2, 1, then the first 1 leaves 3, 2, 1; the 4 is not
    // found and changes nothing.
    ListExtensions::Remove(list, {2, 1, 4});
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));

    std::vector<int> twice{5, 5, 5};
    ListExtensions::Remove(twice, {5, 5});
    EXPECT_EQ(twice, std::vector<int>{5});

    std::vector<int> self{1, 1, 2};
    // The list to remove is the one that shrinks, yet every element must still be taken out.
    ListExtensions::Remove(self, self);
    EXPECT_TRUE(self.empty());
}

TEST_F(ListExtensionsTest, ToTextJoinsWithCommas) {
    EXPECT_EQ(ListExtensions::ToText(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(ListExtensions::ToText(std::vector<std::string>{"a b", "c"}), "a b,c");
    EXPECT_EQ(ListExtensions::ToText(std::vector<float>{1.5f, -2.0f}), "1.5,-2");
    EXPECT_EQ(ListExtensions::ToText(std::vector<Kind>{Kind::B, Kind::A}), "1,0");
}

TEST_F(ListExtensionsTest, SameSeedSameDraws) {
    auto draw = [] {
        std::vector<int> list{1, 2, 3, 4, 5, 6};
        ListExtensions::Shuffle(list);
        list.push_back(ListExtensions::GetRandomWeightsIndex({1, 2, 3}));
        return list;
    };
    engine::Random::InitState(99);
    const auto first = draw();
    // Without the second seeding the next draw would carry on in the sequence. The draw covers
    // both a shuffle and a weighted pick.
    engine::Random::InitState(99);
    EXPECT_EQ(draw(), first);
}

}  // namespace
