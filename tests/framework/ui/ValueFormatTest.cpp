/*
 * Checks how numbers and strings become display text: the default number form, patterns with a {0}
 * placeholder, and upper-casing of UTF-8 text. Each check is a direct call with no shared state.
 */
#include "framework/ui/ValueFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using tamsel::ValueFormat;

namespace {

TEST(ValueFormatTest, DefaultNumberText) {
    EXPECT_EQ(ValueFormat::Number(0), "0");
    EXPECT_EQ(ValueFormat::Number(-0.0), "0");
    EXPECT_EQ(ValueFormat::Number(1234567), "1234567");
    EXPECT_EQ(ValueFormat::Number(2.5), "2.5");
    // Widened to double, 0.1f is about 0.100000001490, yet the text must stay short.
    EXPECT_EQ(ValueFormat::Number(double(0.1f)), "0.1");
    EXPECT_EQ(ValueFormat::Number(-3.125), "-3.125");
    EXPECT_EQ(ValueFormat::Number(NAN), "NaN");
}

struct Case {
    const char* format;
    double value;
    const char* expected;
};

TEST(ValueFormatTest, NumberPatterns) {
    const Case cases[] = {
        {"{0}", 12.5, "12.5"},
        {"x{0}y", 3, "x3y"},
        {"{0:F2}", 1.5, "1.50"},
        {"{0:F0}", 2.4, "2"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N1}", -1234.56, "-1,234.6"},
        {"{0:D3}", 7, "007"},
        {"{0:0.0}", 3, "3.0"},
        {"{0:0.##}", 3.14159, "3.14"},
        {"{0:0.##}", 3, "3"},
        {"{0:#,0}", 98765, "98,765"},
        {"{0:00}", 5, "05"},
        {"{{{0}}}", 1, "{1}"},
        {"{1} {0}", 2, "{1} 2"},
        {"no placeholder", 1, "no placeholder"},
        {"{0", 1, "{0"},
    };
    for (auto& c : cases) EXPECT_EQ(ValueFormat::Format(c.format, c.value), c.expected) << c.format;
}

TEST(ValueFormatTest, TextPlaceholderAndUpperCase) {
    EXPECT_EQ(ValueFormat::Format("x{0}", std::string("ab")), "xab");
    // A number pattern is ignored for a string value.
    EXPECT_EQ(ValueFormat::Format("{0:F2}!", std::string("ab")), "ab!");
    // The Cyrillic io changes its lead byte too, D1 to D0. The last letter is kept, as its capital
    // lies outside Latin-1.
    EXPECT_EQ(ValueFormat::ToUpper("level 3: \xD1\x91\xD0\xB6 \xC3\xBF"),
              "LEVEL 3: \xD0\x81\xD0\x96 \xC3\xBF");
    // The literal is split because "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(ValueFormat::ToUpper("a\xFF"
                                   "b"),
              "A\xFF"
              "B");  // a stray byte is kept
}

}  // namespace
