/*
 * Tests the JSON wrapper for parsing, writing and typed field access. Parse returns an optional
 * and, on failure, fills in a one-line reason that tells where it stopped without quoting the
 * input. Nesting has a limit, checked on both sides of its edge. Get never fails outright: it
 * returns the default, and adds a line to the list of problems if the field exists but has the
 * wrong type or range.
 */
#include "engine/core/json/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Json;
using engine::ordered_json;

TEST(JsonTest, ParseKeepsKeyOrderAndRoundTripsThroughBothLayouts) {
    auto value = Json::Parse(R"({"z": 1, "a": [true, null, "x"], "m": {"k": 2.5}})");
    ASSERT_TRUE(value);
    EXPECT_EQ(Json::Compact(*value), R"({"z":1,"a":[true,null,"x"],"m":{"k":2.5}})");
    // Both sides are optionals, so this also requires the second parse to succeed.
    EXPECT_EQ(Json::Parse(Json::Pretty(*value)), value);
    // Looks for a line break followed by four spaces, the indent of a first-level key.
    EXPECT_NE(Json::Pretty(*value).find("\n    \"a\""), std::string::npos);
}

TEST(JsonTest, ParseFailuresGiveNoValueAndAOneLineReason) {
    struct Case {
        const char* text;
        const char* reasonPart;
    };
    // Columns count from 1: in the second text the closing brace is the seventh character, where a
    // value was expected.
    for (const Case& c : {Case{"", "line 1, column 1"}, Case{"{\"a\": }", "line 1, column 7"},
                          Case{"[1, 2", "end of input"}, Case{"{} trailing", "expected end of input"}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, &error));
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
        // The library's own message prefix has to be stripped from the reason.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // Where parsing stopped, never what it read there: the text may not be the game's at all.
    for (const char* text :
         {"root:x:0:0:root:/root:/bin/bash", "{\"a\": \"secret", "{\"a\": \"zz\x01\"}", "{\"a\": fakes}"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error));
        EXPECT_NE(error.find("column"), std::string::npos) << error;
        // These are pieces of the texts above, including a raw control byte; none may turn up in
        // any of the reasons.
        for (const char* bytes : {"'r'", "secret", "zz", "\x01", "fak"})
            EXPECT_EQ(error.find(bytes), std::string::npos) << error;
    }
}

TEST(JsonTest, NestingIsLimitedButBracketsInsideStringsDoNotCount) {
    // One level more than allowed, and properly closed, so depth is the only reason to refuse it.
    std::string deep(Json::MAX_DEPTH + 1, '[');
    deep += std::string(Json::MAX_DEPTH + 1, ']');
    std::string error;
    EXPECT_FALSE(Json::Parse(deep, &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos);

    std::string limit = std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']');
    EXPECT_TRUE(Json::Parse(limit));
    // Ten thousand brackets within a string leave the depth at 1. The escaped quote after them
    // must not be taken for the end of the string.
    std::string quoted = "[\"" + std::string(10000, '[') + "\\\"" + "\"]";
    EXPECT_TRUE(Json::Parse(quoted));
}

TEST(JsonTest, DumpingInvalidUtf8DoesNotThrow) {
    // The bytes ff and fe cannot occur in UTF-8, and the library's default dump throws on them, so
    // the wrapper has to write the text another way.
    ordered_json value = {{"Name", std::string("bad \xff\xfe byte")}};
    std::string text;
    ASSERT_NO_THROW(text = Json::Compact(value));
    EXPECT_TRUE(Json::Parse(text));
    EXPECT_NO_THROW(Json::Pretty(value));
}

TEST(JsonTest, GetReadsFieldsGivesDefaultsAndNamesTheFieldOfAWrongType) {
    auto obj =
        *Json::Parse(R"({"Count": 3, "Big": 5000000000, "Name": "x", "Ratio": 2, "On": true, "Neg": -1})");
    engine::JsonProblems problems;
    EXPECT_EQ(Json::Get<int>(obj, "Count", 0, &problems), 3);
    EXPECT_EQ(Json::Get<int64_t>(obj, "Big", 0, &problems), 5000000000LL);
    EXPECT_EQ(Json::Get<std::string>(obj, "Name", "", &problems), "x");
    EXPECT_FLOAT_EQ(Json::Get<float>(obj, "Ratio", 0.f, &problems), 2.f);  // integers are numbers
    EXPECT_TRUE(Json::Get<bool>(obj, "On", false, &problems));
    // A missing field, or a value that is not an object at all, gives the default without a
    // report.
    EXPECT_EQ(Json::Get<int>(obj, "Missing", 7, &problems), 7);
    EXPECT_EQ(Json::Get<int>(ordered_json::array(), "Count", 8, &problems), 8);
    EXPECT_TRUE(problems.empty());

    EXPECT_EQ(Json::Get<int>(obj, "Name", 1, &problems), 1);
    // 5000000000 was read as a 64-bit value above but exceeds a 32-bit int, so the default 2 comes
    // back instead of a truncated number.
    EXPECT_EQ(Json::Get<int>(obj, "Big", 2, &problems), 2);
    // A negative number must not wrap around into a large unsigned one.
    EXPECT_EQ(Json::Get<unsigned>(obj, "Neg", 3u, &problems), 3u);
    EXPECT_EQ(Json::Get<std::string>(obj, "Count", "d", &problems), "d");
    EXPECT_EQ(Json::Get<bool>(obj, "Count", false, &problems), false);
    // Reports are appended in call order, one for each refused read since the list was last seen
    // empty.
    EXPECT_EQ(problems, (engine::JsonProblems{
                            "Name: expected integer, got string", "Big: integer 5000000000 out of range",
                            "Neg: integer -1 out of range", "Count: expected string, got integer",
                            "Count: expected boolean, got integer"}));
}

}  // namespace
