/*
 * Checks text helpers: times and counts as text, trimming, cutting text out between two markers,
 * and removing tags. Most tests run a table of inputs against expected results and need no engine
 * state. When a marker is missing, the helpers that extract text give an empty string, while those
 * that remove text return it unchanged. Two tests use shared state: the random character seeds the
 * generator itself, and the scene names need registered build scenes, which the fixture clears
 * afterwards.
 */
#include "framework/extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/scene/SceneManager.h"
#include "support/EngineFixture.h"

using tamsel::StringExtensions;

namespace {

TEST(StringExtensionsTest, MinutesToText) {
    struct Case {
        int minutes;
        const char* expected;
    };
    // The text starts at the largest unit reached and keeps the smaller ones even at zero: 1500 is
    // 1440 + 60, so "1d 1h 0m". Zero and negative times give an empty text.
    for (Case c : {Case{0, ""}, Case{5, "5m"}, Case{60, "1h 0m"}, Case{61, "1h 1m"}, Case{1440, "1d 0h 0m"},
                   Case{1500, "1d 1h 0m"}, Case{2 * 1440 + 5, "2d 0h 5m"}, Case{-30, ""}}) {
        EXPECT_EQ(StringExtensions::MinutesToText(c.minutes), c.expected) << c.minutes;
    }
}

TEST(StringExtensionsTest, SecondsToText) {
    struct Case {
        int seconds;
        bool withZero;
        const char* expected;
    };
    // Seconds always have two digits, minutes only with `withZero`. Minutes do not turn into
    // hours: 6000 / 60 gives "100:00".
    for (Case c : {Case{75, false, "1:15"}, Case{75, true, "01:15"}, Case{5, false, "0:05"},
                   Case{599, false, "9:59"}, Case{600, false, "10:00"}, Case{615, false, "10:15"},
                   Case{6000, true, "100:00"}, Case{-5, false, "0:-05"}}) {
        EXPECT_EQ(StringExtensions::SecondsToText(c.seconds, c.withZero), c.expected) << c.seconds;
    }
}

TEST(StringExtensionsTest, FormatCountPicksPluralForm) {
    // The last digit decides, so 21 goes with 1 and 104 with 4, except that numbers ending in 11,
    // 12 or 14 take "many", as 111 shows.
    auto form = [](int count) { return StringExtensions::FormatCount(count, "one", "few", "many"); };
    for (int count : {1, 21, 101}) EXPECT_EQ(form(count), "one") << count;
    for (int count : {2, 3, 4, 22, 104}) EXPECT_EQ(form(count), "few") << count;
    for (int count : {0, 5, 11, 12, 14, 19, 111, 1000}) EXPECT_EQ(form(count), "many") << count;
    for (int count : {-1, -2, -5}) EXPECT_EQ(form(count), "") << count;
    EXPECT_EQ(form(-10), "many");  // -10 mod 10 is 0, not negative
}

TEST(StringExtensionsTest, TrimsCharacterAtEitherEnd) {
    // The whole run at one end goes, but the same character elsewhere stays: "00120" keeps its
    // final zero.
    EXPECT_EQ(StringExtensions::RemoveInBegin("00120", '0'), "120");
    EXPECT_EQ(StringExtensions::RemoveInEnd("1.500", '0'), "1.5");
    EXPECT_EQ(StringExtensions::RemoveInBegin("000", '0'), "");
    EXPECT_EQ(StringExtensions::RemoveInEnd("", '0'), "");
}

TEST(StringExtensionsTest, GetRandomChar) {
    EXPECT_EQ(StringExtensions::GetRandomChar(""), '?');
    // This test has no fixture to seed the generator. With 200 draws from three letters, missing
    // one is next to impossible.
    engine::Random::InitState(7);
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) seen.insert(StringExtensions::GetRandomChar("abc"));
    EXPECT_EQ(seen, (std::set<char>{'a', 'b', 'c'}));
}

TEST(StringExtensionsTest, RemoveEndAfterAndRemoveSubString) {
    // The cut is at the last marker and takes the marker with it, whereas RemoveSubString takes
    // out only the first match.
    EXPECT_EQ(StringExtensions::RemoveEndAfterSubstring("a.b.c", "."), "a.b");
    EXPECT_EQ(StringExtensions::RemoveEndAfterSubstring("abc", "."), "abc");
    EXPECT_EQ(StringExtensions::RemoveSubString("xaxbx", "x"), "axbx");
    EXPECT_EQ(StringExtensions::RemoveSubString("abc", "z"), "abc");
}

TEST(StringExtensionsTest, GetSubString) {
    struct Case {
        const char* ts;
        const char* expected;
    };
    // The closing marker is looked for after the opening one, so the early "]" in the last case is
    // passed over.
    for (Case c : {Case{"a[b]c", "b"}, Case{"a[]c", ""}, Case{"a[bc", ""}, Case{"abc]", ""},
                   Case{"x]a[bc]d[e]", "bc"}}) {
        EXPECT_EQ(StringExtensions::GetSubString(c.ts, "[", "]"), c.expected) << c.ts;
    }
    EXPECT_EQ(StringExtensions::GetSubString("<<a>>", "<<", ">>"), "a");
}

TEST(StringExtensionsTest, GetSubStringFromIndexReportsWhereTextStarts) {
    int index = -1;
    // The search starts at 1, past the first "[", and finds the one at 3; its text therefore
    // starts at 4.
    EXPECT_EQ(StringExtensions::GetSubString("[a][bb]", "[", "]", 1, index), "bb");
    EXPECT_EQ(index, 4);
    index = -1;
    // An empty match leaves `index` as it was, and so does a start outside the text, below zero or
    // past the end.
    EXPECT_EQ(StringExtensions::GetSubString("[a][]", "[", "]", 1, index), "");
    EXPECT_EQ(index, -1);
    EXPECT_EQ(StringExtensions::GetSubString("[a]", "[", "]", 99, index), "");
    EXPECT_EQ(StringExtensions::GetSubString("[a]", "[", "]", -1, index), "");
    EXPECT_EQ(index, -1);
}

TEST(StringExtensionsTest, GetSubStringFromEnd) {
    struct Case {
        const char* ts;
        const char* expected;
    };
    // Works backwards: the last closing marker, then the nearest opening before it. So "[a]x]"
    // keeps the inner "]", and "[a[]" finds nothing between the two.
    for (Case c : {Case{"[a][bc]", "bc"}, Case{"[a]x]", "a]x"}, Case{"]abc", ""}, Case{"[a[]", ""},
                   Case{"abc", ""}, Case{"a]b", ""}}) {
        EXPECT_EQ(StringExtensions::GetSubStringFromEnd(c.ts, "[", "]"), c.expected) << c.ts;
    }
    // The opening may not overlap the closing.
    EXPECT_EQ(StringExtensions::GetSubStringFromEnd("xab", "ab", "b"), "");
}

TEST(StringExtensionsTest, RemoveTagHTML) {
    const std::string text = "<b>one</b> and <b class=x>two</b>";
    // The first flag removes the enclosed text along with the tags; the second stops after the
    // first pair. Tags with attributes match too.
    EXPECT_EQ(StringExtensions::RemoveTagHTML(text, "b", true, false), " and ");
    EXPECT_EQ(StringExtensions::RemoveTagHTML(text, "b", false, false), "one and two");
    EXPECT_EQ(StringExtensions::RemoveTagHTML(text, "b", true, true), " and <b class=x>two</b>");
    EXPECT_EQ(StringExtensions::RemoveTagHTML(text, "b", false, true), "one and <b class=x>two</b>");
    EXPECT_EQ(StringExtensions::RemoveTagHTML(text, "i", true, false), text);
}

TEST(StringExtensionsTest, RemoveTagHTMLLeavesUnclosedTags) {
    // When the content is to go as well, a tag without its closing partner is left alone. When
    // only tags go, the lone opening tag is removed, unless its ">" is missing.
    EXPECT_EQ(StringExtensions::RemoveTagHTML("a<b>c", "b", true, false), "a<b>c");
    EXPECT_EQ(StringExtensions::RemoveTagHTML("a<b c", "b", false, false), "a<b c");
    EXPECT_EQ(StringExtensions::RemoveTagHTML("a<b>c", "b", false, false), "ac");
}

TEST(StringExtensionsTest, RemoveTagHTMLStopsAfterFiftyTags) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "<i>x</i>";
    const std::string result = StringExtensions::RemoveTagHTML(text, "i", true, false);
    // One call removes at most 50 tags, so 10 of the 60 remain.
    EXPECT_EQ(result.size(), 10 * std::string("<i>x</i>").size());
}

TEST(StringExtensionsTest, RemoveTagStepHTML) {
    // With false only the first pair goes. A closing marker that stands before the opening one
    // does not count.
    EXPECT_EQ(StringExtensions::RemoveTagStepHTML("a{x}b{y}c", "{", "}", false), "ab{y}c");
    EXPECT_EQ(StringExtensions::RemoveTagStepHTML("a}b{c", "{", "}", true), "a}b{c");
    EXPECT_EQ(StringExtensions::RemoveTagStepHTML("abc", "{", "}", true), "abc");
    // Both markers are the same, so the search for the closing one must begin after the opening
    // one or it would find that again.
    EXPECT_EQ(StringExtensions::RemoveTagStepHTML("a--b--c", "--", "--", true), "ac");
}

TEST(StringExtensionsTest, IsEmptyAndToUpperFirst) {
    EXPECT_TRUE(StringExtensions::IsEmpty(""));
    EXPECT_FALSE(StringExtensions::IsEmpty(" "));
    EXPECT_EQ(StringExtensions::ToUpperFirst("dice"), "Dice");
    EXPECT_EQ(StringExtensions::ToUpperFirst(""), "");
    EXPECT_EQ(StringExtensions::ToUpperFirst("1a"), "1a");
}

class SceneNameTest : public testsupport::EngineFixture {
  protected:
    void TearDown() override {
        // The build list is static and would carry these scenes into later tests.
        engine::SceneManager::ClearBuildList();
        EngineFixture::TearDown();
    }
};

TEST_F(SceneNameTest, GetSceneNameIsTheFileNameOfTheBuildEntry) {
    engine::SceneManager::RegisterBuildScene(2, "Tetris", [](engine::Scene&) {});
    engine::SceneManager::RegisterBuildScene(3, "Level.v2", [](engine::Scene&) {});
    EXPECT_EQ(StringExtensions::GetSceneName(2), "Tetris");
    // The part after the dot is not cut off as a file extension would be. An index that was never
    // registered gives an empty name.
    EXPECT_EQ(StringExtensions::GetSceneName(3), "Level.v2");
    EXPECT_EQ(StringExtensions::GetSceneName(5), "");
}

}  // namespace
