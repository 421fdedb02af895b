/*
 * Checks curves whose keys are joined by cubic Hermite segments, through the ready-made shapes,
 * hand-set tangents and the JSON form. A key holds time, value, in tangent and out tangent, in
 * that order, and the keys are kept sorted by time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/anim/AnimationCurve.h"

using namespace engine;

namespace {

TEST(AnimationCurve, HelpersHitTheirEndsAndClampOutside) {
    AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    AnimationCurve flat = AnimationCurve::Constant(0, 1, 5);
    struct Case {
        const AnimationCurve* curve;
        float t;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The line rises 2 per unit of time, so 2.5 gives 2 + 1.5 * 2 = 5. The ease at 0.5 is a
    // quarter through: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625. Times outside give the nearest end, and
    // NaN the first key's value.
    const Case cases[] = {
        {&line, 1, 2},  {&line, 2, 4},   {&line, 2.5f, 5}, {&line, 3, 6},    {&line, -10, 2},
        {&line, 99, 6}, {&line, nan, 2}, {&ease, 0, 0},    {&ease, 1, 0.5f}, {&ease, 0.5f, 0.15625f},
        {&ease, 2, 1},  {&ease, 5, 1},   {&flat, 0.3f, 5}, {&flat, -1, 5},   {&flat, 2, 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

// A jump: up at 0.5 with slope 4 out, the middle key's tangents shape each side separately.
TEST(AnimationCurve, TangentsShapeEachSegmentAndKeysStayInOrder) {
    // Given out of order: sorting moves the key at 0.5 to index 1.
    AnimationCurve curve({{1, 0, 0, 0}, {0, 0, 0, 4}, {0.5f, 1, 0, 0}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].time, 0.5f);
    // Hermite on [0, 0.5] at s = 0.5: h10 * dt * 4 + h01 * 1 = 0.125 * 0.5 * 4 + 0.5.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.75f, 1e-5f);
    // Both tangents on [0.5, 1] are 0, so halfway is the mean of 1 and 0.
    EXPECT_NEAR(curve.Evaluate(0.75f), 0.5f, 1e-5f);
    // Slope at the start follows the out tangent.
    EXPECT_NEAR((curve.Evaluate(1e-3f) - curve.Evaluate(0)) / 1e-3f, 4, 0.05f);

    // The new key goes behind the one already at 0.5: the left segment still ends at 1 and the
    // right one starts at 3.
    curve.AddKey({0.5f, 3, 0, 0});  // same time: a step from 1 to 3
    EXPECT_NEAR(curve.Evaluate(0.4999f), 1, 1e-3f);
    EXPECT_NEAR(curve.Evaluate(0.5001f), 3, 1e-2f);
}

TEST(AnimationCurve, JsonRoundTrip) {
    std::string error;
    auto json = Json::Parse(R"({"keys": [[0, 0, 0, 2], [0.5, 1, 0, 0], [1, 0, -2, 0]]})", &error);
    ASSERT_TRUE(json) << error;
    JsonProblems problems;
    AnimationCurve curve = FromJson(*json, &problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[2].inTangent, -2);
    // Whole numbers in the text equal the floats written back, as the JSON library compares
    // numbers by value.
    EXPECT_EQ(ToJson(curve), *json);
    EXPECT_EQ(FromJson(ToJson(curve)).Evaluate(0.3f), curve.Evaluate(0.3f));
}

TEST(AnimationCurve, JsonRefusesBadInputWithAMessage) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text is valid JSON, so the refusal comes from FromJson. 1e300 fits a double but not a
    // float, whose largest value is about 3.4e38.
    const Case cases[] = {
        {R"([1, 2])", "expected an object with \"keys\", got array"},
        {R"({})", "keys: missing"},
        {R"({"keys": {}})", "keys: expected array, got object"},
        {R"({"keys": []})", "keys: at least one key is needed"},
        {R"({"keys": [[0, 1, 0, 0], [1, 2, 0]]})",
         "keys[1]: expected 4 numbers [time, value, inTangent, outTangent]"},
        {R"({"keys": [[0, "1", 0, 0]]})", "keys[0]: expected 4 numbers [time, value, inTangent, outTangent]"},
        {R"({"keys": [[0, 1e300, 0, 0]]})", "keys[0]: numbers out of range"},
        {R"({"keys": [[1, 0, 0, 0], [0.5, 1, 0, 0]]})",
         "keys[1]: time 0.500000 is before the previous key's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto json = Json::Parse(c.text);
        ASSERT_TRUE(json);
        JsonProblems problems;
        AnimationCurve curve = FromJson(*json, &problems);
        // One bad key discards the whole curve, even when the key before it was good.
        EXPECT_TRUE(curve.Keys().empty());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.problem);
    }
    EXPECT_TRUE(FromJson(ordered_json()).Keys().empty());  // no problem list: still safe
}

}  // namespace
