/*
 * Checks a dictionary that keeps insertion order and is saved as two parallel arrays, keys and
 * values. The first tests cover lookup, changes and enumeration in memory; the later ones cover
 * saving. OnBeforeSerialize fills the stored arrays from the entries, and OnAfterDeserialize
 * rebuilds the entries from them and drops the arrays. The JSON tests reach the same state through
 * nlohmann's conversions, including hand-written arrays that do not match.
 */
#include "framework/utils/SerializableDictionaryBase.h"

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class GameType { Tetris, Dice };

// Keys are written to JSON by name, which is why the texts below can say "Tetris" and "Dice".
NLOHMANN_JSON_SERIALIZE_ENUM(GameType, {{GameType::Tetris, "Tetris"}, {GameType::Dice, "Dice"}})

using Dictionary = Utils::SerializableDictionaryBase<GameType, int>;
using StringDictionary = Utils::SerializableDictionaryBase<std::string, std::string>;

TEST(SerializableDictionaryBaseTest, UnwrittenDictionaryAnswersEmpty) {
    Dictionary dict;
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_FALSE(dict.ContainsKey(GameType::Dice));
    EXPECT_FALSE(dict.Remove(GameType::Dice));
    // Starts at 42 to show that a failed lookup overwrites the output with the default value
    // instead of leaving it alone.
    int value = 42;
    EXPECT_FALSE(dict.TryGetValue(GameType::Dice, value));
    EXPECT_EQ(value, 0);
    EXPECT_THROW((void)dict[GameType::Dice], std::out_of_range);
    EXPECT_EQ(dict.begin(), dict.end());
    // Clear must also work before anything has been written.
    dict.Clear();
    EXPECT_TRUE(dict.Keys().empty());
    EXPECT_TRUE(dict.Values().empty());
    EXPECT_FALSE(dict.IsReadOnly());
}

TEST(SerializableDictionaryBaseTest, AddSetGetAndRemove) {
    Dictionary dict;
    dict.Add(GameType::Tetris, 1);
    // Add refuses a key that is present, while Set replaces its value or inserts a new key.
    EXPECT_THROW(dict.Add(GameType::Tetris, 2), std::invalid_argument);
    EXPECT_EQ(dict.Get(GameType::Tetris), 1);
    dict.Set(GameType::Tetris, 3);
    dict.Set(GameType::Dice, 4);
    EXPECT_EQ(dict.Count(), 2);
    EXPECT_EQ(dict[GameType::Tetris], 3);
    int value = 0;
    EXPECT_TRUE(dict.TryGetValue(GameType::Dice, value));
    EXPECT_EQ(value, 4);

    EXPECT_TRUE(dict.Remove(GameType::Tetris));
    EXPECT_FALSE(dict.ContainsKey(GameType::Tetris));
    EXPECT_EQ(dict[GameType::Dice], 4);  // the remaining entry is still found after the removal
    EXPECT_THROW((void)dict.Get(GameType::Tetris), std::out_of_range);
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
}

TEST(SerializableDictionaryBaseTest, EnumerationKeepsInsertionOrderAcrossRemovals) {
    StringDictionary dict;
    for (const char* key : {"c", "a", "d", "b"}) dict.Add(key, std::string(key) + "!");
    // Removing "a" moves "d" and "b" one place forward, so any position kept for a key has to move
    // too; the lookup of "b" below would otherwise hit the wrong entry.
    dict.Remove("a");
    dict.Set("e", "e!");
    EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"c", "d", "b", "e"}));
    EXPECT_EQ(dict.Values(), (std::vector<std::string>{"c!", "d!", "b!", "e!"}));
    EXPECT_EQ(dict.Get("b"), "b!");
    EXPECT_EQ(dict.Get("e"), "e!");
}

TEST(SerializableDictionaryBaseTest, PairOperationsMatchKeyAndValue) {
    Dictionary dict;
    dict.Add({GameType::Tetris, 1});
    EXPECT_TRUE(dict.Contains({GameType::Tetris, 1}));
    EXPECT_FALSE(dict.Contains({GameType::Tetris, 2}));
    // Removal by pair needs the value to match as well: the stored value is 1, so asking for 2
    // removes nothing.
    EXPECT_FALSE(dict.Remove(Dictionary::Pair{GameType::Tetris, 2}));
    EXPECT_EQ(dict.Count(), 1);

    dict.Add(GameType::Dice, 2);
    std::array<Dictionary::Pair, 3> target{};
    dict.CopyTo(target, 1);
    EXPECT_EQ(target[1], (Dictionary::Pair{GameType::Tetris, 1}));
    EXPECT_EQ(target[2], (Dictionary::Pair{GameType::Dice, 2}));
    // Two entries need two slots, but from index 2 an array of three has one left. A range that is
    // too small is refused, as is a negative start.
    EXPECT_THROW(dict.CopyTo(target, 2), std::invalid_argument);
    EXPECT_THROW(dict.CopyTo(target, -1), std::invalid_argument);

    EXPECT_TRUE(dict.Remove(Dictionary::Pair{GameType::Tetris, 1}));
    EXPECT_EQ(dict.Count(), 1);
}

TEST(SerializableDictionaryBaseTest, StoresPairsByPositionAndLoadsThemBack) {
    Dictionary dict;
    dict.Add(GameType::Dice, 7);
    dict.Add(GameType::Tetris, 5);
    // Position ties a key to its value: Dice was added first, so its 7 stands first in the second
    // array.
    dict.OnBeforeSerialize();
    ASSERT_TRUE(dict.StoredKeys() && dict.StoredValues());
    EXPECT_EQ(*dict.StoredKeys(), (std::vector<GameType>{GameType::Dice, GameType::Tetris}));
    EXPECT_EQ(*dict.StoredValues(), (std::vector<int>{7, 5}));

    dict.Set(GameType::Dice, 100);  // edits after the save are replaced by the stored state
    dict.OnAfterDeserialize();
    EXPECT_FALSE(dict.StoredKeys());
    EXPECT_FALSE(dict.StoredValues());
    EXPECT_EQ(dict[GameType::Dice], 7);
    EXPECT_EQ(dict[GameType::Tetris], 5);
}

TEST(SerializableDictionaryBaseTest, EmptyDictionaryStoresNoArrays) {
    Dictionary dict;
    dict.Add(GameType::Dice, 1);
    // The entry is added and removed so that the dictionary has been written to, unlike a fresh
    // one, and still stores nothing.
    dict.Remove(GameType::Dice);
    dict.OnBeforeSerialize();
    EXPECT_FALSE(dict.StoredKeys());
    EXPECT_FALSE(dict.StoredValues());
    EXPECT_EQ(nlohmann::ordered_json(dict), nlohmann::ordered_json::object());
}

TEST(SerializableDictionaryBaseTest, JsonRoundTripKeepsOrder) {
    StringDictionary dict;
    dict.Add("z", "last");
    dict.Add("a", "first");
    const nlohmann::ordered_json json = dict;
    // "z" stays ahead of "a", so keys are saved in insertion order, not sorted.
    EXPECT_EQ(json.dump(), R"({"_keys":["z","a"],"_values":["last","first"]})");
    const auto loaded = json.get<StringDictionary>();
    EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(loaded.Get("a"), "first");
}

TEST(SerializableDictionaryBaseTest, AuthoredArraysOfUnequalLengthLoad) {
    auto shortValues =
        nlohmann::ordered_json::parse(R"({"_keys":["Tetris","Dice"],"_values":[5]})").get<Dictionary>();
    // Dice has no value at its position and takes the default 0.
    EXPECT_EQ(shortValues.Count(), 2);
    EXPECT_EQ(shortValues[GameType::Tetris], 5);
    EXPECT_EQ(shortValues[GameType::Dice], 0);

    auto repeated =
        nlohmann::ordered_json::parse(R"({"_keys":["Dice","Dice"],"_values":[1,2,3]})").get<Dictionary>();
    // A repeated key takes the later value: 1 is replaced by 2, and the 3 has no key and is
    // dropped.
    EXPECT_EQ(repeated.Count(), 1);
    EXPECT_EQ(repeated[GameType::Dice], 2);
}

TEST(SerializableDictionaryBaseTest, JsonWithoutBothArraysLoadsEmpty) {
    for (const char* text : {"{}", R"({"_keys":["Dice"]})", "null"}) {
        auto dict = nlohmann::ordered_json::parse(text).get<Dictionary>();
        EXPECT_EQ(dict.Count(), 0) << text;
        // Loading nothing must not leave half-filled arrays behind, so saving again stores none.
        dict.OnBeforeSerialize();
        EXPECT_FALSE(dict.StoredKeys()) << text;
    }
}

TEST(SerializableDictionaryBaseTest, BadJsonThrowsAndLeavesDictionaryUntouched) {
    Dictionary dict;
    dict.Add(GameType::Tetris, 9);
    // The keys are valid and the values are not, so a loader that assigned keys before converting
    // the values would lose the Tetris entry.
    const auto bad = nlohmann::ordered_json::parse(R"({"_keys":["Dice"],"_values":["nine"]})");
    EXPECT_THROW(bad.get_to(dict), nlohmann::json::exception);
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(dict[GameType::Tetris], 9);
    EXPECT_FALSE(dict.StoredKeys());
}

}  // namespace
