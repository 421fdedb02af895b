/*
 * Checks conversions between float colours, byte colours, vectors and a packed 32-bit integer,
 * then the short text form of large numbers. Two rounding rules matter throughout: packing a float
 * colour rounds to nearest with halves to even, while conversion to a byte colour cuts the
 * fraction off. The number tests pin the same half-to-even rule for decimals and for the K and M
 * forms.
 */
#include "framework/utils/ConvertUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

using Utils::ConvertUtil;

namespace {

// Compares per channel, so a failure shows which one is off.
void ExpectColorNear(engine::Color actual, engine::Color expected, float tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(ConvertUtilTest, ToIntPacksAlphaRedGreenBlue) {
    EXPECT_EQ(static_cast<uint32_t>(ConvertUtil::ToInt(engine::Color(1, 0, 0, 1))), 0xFFFF0000u);
    EXPECT_EQ(static_cast<uint32_t>(ConvertUtil::ToInt(engine::Color(0, 0, 1, 0))), 0x000000FFu);
    // 0.5 * 255 = 127.5, whose even neighbour is 128, hence 0x80 in the alpha byte.
    EXPECT_EQ(static_cast<uint32_t>(ConvertUtil::ToInt(engine::Color(0, 1, 0, 0.5f))), 0x8000FF00u);
    EXPECT_EQ(static_cast<uint32_t>(ConvertUtil::ToInt(engine::Color32(0x12, 0x34, 0x56, 0x78))),
              0x78123456u);
}

TEST(ConvertUtilTest, ToIntRoundsHalvesToEven) {
    // For these channels, channel * 255 is an exact half in float.
    struct Case {
        float scaled;
        int expected;
    };
    for (Case c :
         {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{254.5f, 254}, Case{0.6f, 1}}) {
        // Blue sits in the lowest byte, so masking with 0xFF isolates the rounded channel.
        const engine::Color color(0, 0, c.scaled / 255.0f, 0);
        EXPECT_EQ(ConvertUtil::ToInt(color) & 0xFF, c.expected) << c.scaled;
    }
}

TEST(ConvertUtilTest, OutOfRangeChannelsStayInTheirByte) {
    // NaN fails every ordered comparison, so a plain min/max clamp could let it through; it must
    // come out as 0. The 1.5 and the 2 must stop at 255 rather than spill into a neighbouring
    // byte.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(static_cast<uint32_t>(ConvertUtil::ToInt(engine::Color(1.5f, -0.2f, nan, 2))), 0xFFFF0000u);
    EXPECT_EQ(ConvertUtil::ToColor32(engine::Color(1.5f, -0.2f, nan, 2)), engine::Color32(255, 0, 0, 255));
}

TEST(ConvertUtilTest, PackedValueUnpacksToChannels) {
    // With the top bit set the int32_t is negative, so unpacking alpha by a signed shift without a
    // mask would smear the sign bit: 0x80 must come back as 128.
    const auto packed = static_cast<int32_t>(0x80FF4000u);
    EXPECT_EQ(ConvertUtil::ToColor32(packed), engine::Color32(0xFF, 0x40, 0x00, 0x80));
    ExpectColorNear(ConvertUtil::ToColor(packed), engine::Color(1, 64 / 255.0f, 0, 128 / 255.0f), 1e-6f);
    EXPECT_EQ(ConvertUtil::ToInt(ConvertUtil::ToColor32(packed)), packed);
}

TEST(ConvertUtilTest, ColorRoundTripsWithinQuantisation) {
    for (engine::Color c : {engine::Color(0.1f, 0.25f, 0.5f, 0.75f), engine::Color(1, 1, 1, 1),
                            engine::Color(0, 0, 0, 0), engine::Color(0.333f, 0.666f, 0.999f, 0.001f)}) {
        // Rounding to the nearest of 255 steps moves a channel by at most half a step; the extra
        // 1e-6 covers float error.
        ExpectColorNear(ConvertUtil::ToColor(ConvertUtil::ToInt(c)), c, 0.5f / 255.0f + 1e-6f);
    }
}

TEST(ConvertUtilTest, ByteAndVectorConversions) {
    ExpectColorNear(ConvertUtil::ToColor(engine::Color32(255, 0, 51, 102)), engine::Color(1, 0, 0.2f, 0.4f),
                    1e-6f);
    EXPECT_EQ(ConvertUtil::ToColor(engine::Vector3(0.1f, 0.2f, 0.3f)), engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(ConvertUtil::ToColor(engine::Vector4(0.1f, 0.2f, 0.3f, 0.4f)),
              engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Truncation, not rounding: 0.999 * 255 = 254.7.
    EXPECT_EQ(ConvertUtil::ToColor32(engine::Color(0.999f, 0.5f, 0, 1)), engine::Color32(254, 127, 0, 255));
    EXPECT_EQ(ConvertUtil::ToColor32(engine::Vector4(0.999f, 0.5f, 0, 0.2f)),
              engine::Color32(254, 127, 0, 51));
    EXPECT_EQ(ConvertUtil::ToColor32(engine::Vector3(0.999f, 0.5f, 0)), engine::Color32(254, 127, 0, 255));
}

TEST(ConvertUtilTest, ConvertFloatShortensLargeNumbers) {
    struct Case {
        float value;
        const char* expected;
    };
    // The suffix is chosen before rounding: 999.999 gives "1000" without a K, and 999999 gives
    // "1000K" rather than "1M". M is the largest unit, negative numbers are not shortened, and
    // -0.001 loses its minus sign.
    for (Case c :
         {Case{0, "0"}, Case{950, "950"}, Case{12.5f, "12.5"}, Case{0.125f, "0.12"}, Case{0.375f, "0.38"},
          Case{999.999f, "1000"}, Case{1000, "1K"}, Case{1250, "1.2K"}, Case{1350, "1.4K"},
          Case{999999, "1000K"}, Case{1000000, "1M"}, Case{2500000, "2.5M"}, Case{3500000, "3.5M"},
          Case{2e12f, "2000000M"}, Case{-1500, "-1500"}, Case{-0.001f, "0"}}) {
        EXPECT_EQ(ConvertUtil::ConvertFloat(c.value), c.expected) << c.value;
    }
}

TEST(ConvertUtilTest, ConvertFloatRoundsEveryExactHalfToEven) {
    // Every hundreds-and-a-half from 1050 to 999950: the tenth of thousands rounds to the even neighbour.
    for (int hundreds = 10; hundreds < 10000; ++hundreds) {
        const int value = hundreds * 100 + 50;
        // 1050 has hundreds = 10, already even, so it reads "1K"; 1150 has 11, which moves up to
        // 12 and reads "1.2K".
        const int tenths = hundreds % 2 == 0 ? hundreds : hundreds + 1;
        std::string expected = std::to_string(tenths / 10);
        if (tenths % 10 != 0) expected += "." + std::to_string(tenths % 10);
        ASSERT_EQ(ConvertUtil::ConvertFloat(static_cast<float>(value)), expected + "K") << value;
    }
    // The same rule in millions: 1.15 goes up to 1.2, while 1.45 goes down to 1.4.
    for (auto [value, expected] : {std::pair{1150000.0f, "1.2M"}, std::pair{1450000.0f, "1.4M"},
                                   std::pair{1550000.0f, "1.6M"}, std::pair{2450000.0f, "2.4M"}})
        EXPECT_EQ(ConvertUtil::ConvertFloat(value), expected) << value;
}

TEST(ConvertUtilTest, FormatReplacesCommas) {
    EXPECT_EQ(ConvertUtil::Format("1,5,K"), "1.5.K");
    EXPECT_EQ(ConvertUtil::Format(""), "");
}

}  // namespace
