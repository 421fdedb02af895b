/*
 * Checks EvaluateEase from three sides: exact ends and clamping, known samples in between, and how
 * far a curve leaves the 0 to 1 range. The first test walks a shared table of curves, while the
 * other two choose their own. Nothing is kept between tests, so each one can run alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/tween/Ease.h"

using engine::Ease;
using engine::EvaluateEase;

namespace {

// Only the first test loops over this table, so a new curve gets its end, clamp and jump checks
// once it is listed here.
constexpr Ease ALL_EASES[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideInput) {
    for (Ease e : ALL_EASES) {
        SCOPED_TRACE(static_cast<int>(e));
        // The comparison is exact, so a curve that only comes near its ends fails, such as a plain
        // 2^(10(t - 1)), which gives about 0.001 at t = 0.
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f);
        // No curve jumps: a small step in time gives a small step in value.
        for (float t = 0; t < 1.0f; t += 0.01f)
            EXPECT_LT(std::fabs(EvaluateEase(e, t + 0.01f) - EvaluateEase(e, t)), 0.25f) << "at " << t;
    }
}

TEST(Ease, KnownValuesInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at a quarter is 2 * 0.25 * 0.25 = 0.125. The bounces mirror each other: 1 -
    // 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289f},    {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f)
            << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershootWhileOthersStayInRange) {
    auto extremes = [](Ease e) {
        // Seeded with the normal range, so only overshoot moves them: a curve that stays inside
        // yields {0, 1}.
        float lo = 0, hi = 1;
        for (float t = 0; t <= 1.0f; t += 0.005f) {
            lo = std::min(lo, EvaluateEase(e, t));
            hi = std::max(hi, EvaluateEase(e, t));
        }
        return std::pair{lo, hi};
    };
    EXPECT_GT(extremes(Ease::OutBack).second, 1.05f);
    EXPECT_LT(extremes(Ease::InBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.05f);
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::OutBounce, Ease::InSine}) {
        auto [lo, hi] = extremes(e);
        EXPECT_GE(lo, 0.0f);
        EXPECT_LE(hi, 1.0f + 1e-6f);
    }
}

}  // namespace
