/*
 * Checks the engine's own float-to-text and text-to-float conversions against the standard library
 * on the machine running the tests. Writing is compared as whole strings for double and float in
 * each format, reading by error code, end position and value. Further tests fix the range rules:
 * output stops at the end of the given buffer, and input stops at the end of the given characters.
 * Values and texts sit in tables, so a new edge case is one more entry.
 */
#include "engine/core/compat/FloatCharconv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fc = engine::FloatCharconv;

// The native standard library has the real conversions: the replacement must write the same text.
template <class T>
std::string Standard(T value, std::optional<std::chars_format> format) {
    // Roomy enough for the longest case, fixed notation of extreme doubles, which takes over 300
    // characters.
    char buffer[1200];
    // Leaving the format out is a separate overload that picks the shorter of fixed and
    // scientific, so no format value can stand for it.
    auto r = format ? std::to_chars(buffer, buffer + sizeof buffer, value, *format)
                    : std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero; the returned pointer marks the end of the text.
    return std::string(buffer, r.ptr);
}

template <class T>
std::string Replacement(T value, std::optional<std::chars_format> format) {
    char buffer[1200];
    auto r = fc::ToChars(buffer, buffer + sizeof buffer, value, format);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buffer, r.ptr);
}

// Includes both zeros, the smallest subnormal and the largest finite double, and neighbours where
// the shortest form changes: 100000 becomes 1e+05, while 100001 stays in plain digits.
const std::vector<double> DOUBLES = {0.0,       -0.0,           1.0,     0.1,        -2.5,
                                     1.0 / 3.0, 100000.0,       1e5 + 1, 123.456,    1e-7,
                                     1e15,      1.5e20,         6.02e23, 5e-324,     1.7976931348623157e308,
                                     0.3,       1e21,           255.0,   2.0 / 3e10, -1e-300,
                                     4.35,      1234567890123.0};

TEST(FloatCharconvTest, WritesWhatTheStandardWritesInEveryFormat) {
    const std::optional<std::chars_format> formats[] = {
        std::nullopt, std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general};
    for (auto format : formats)
        for (double d : DOUBLES) {
            SCOPED_TRACE(d);
            EXPECT_EQ(Replacement(d, format), Standard(d, format));
            // The largest double does not fit a float and is skipped by the finite check, while
            // tiny ones such as 5e-324 shrink to zero and are still compared.
            float f = static_cast<float>(d);
            if (std::isfinite(f)) {
                EXPECT_EQ(Replacement(f, format), Standard(f, format));
            }
        }
    EXPECT_EQ(Replacement(std::numeric_limits<double>::infinity(), {}), "inf");
    EXPECT_EQ(Replacement(-std::numeric_limits<float>::infinity(), {}), "-inf");
    EXPECT_EQ(Replacement(std::numeric_limits<double>::quiet_NaN(), {}), "nan");
}

TEST(FloatCharconvTest, ReportsAShortBufferWithoutWritingPastIt) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // 123.25 needs six characters and only three are offered. The fourth byte lies outside the
    // range and must keep its x.
    auto r = fc::ToChars(buffer, buffer + 3, 123.25);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buffer + 3);
    EXPECT_EQ(buffer[3], 'x');
}

TEST(FloatCharconvTest, ReadsLikeTheStandard) {
    const char* texts[] = {"1.5", "-0.25", "1e10", "2.5e-3", "inf",   "-nan", "0x1p3", "12abc", " 1",    "+1",
                           "-",   "",      ".5",   "5.",     "1e400", "e5",   "1e",    "-inf",  "3.4e38"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string s(text);
        // Both start at -7, so an input that leaves the standard's value untouched must leave the
        // replacement's untouched too.
        double expected = -7, actual = -7;
        auto want = std::from_chars(s.data(), s.data() + s.size(), expected);
        auto got = fc::FromChars(s.data(), s.data() + s.size(), actual);
        EXPECT_EQ(got.ec, want.ec);
        // Compares how much was consumed: 12abc ends after two characters, and 0x1p3 after the
        // leading 0.
        EXPECT_EQ(got.ptr - s.data(), want.ptr - s.data());
        // NaN equals nothing, itself included, so those texts are checked by code and position
        // only.
        if (!std::isnan(expected)) {
            EXPECT_EQ(actual, expected);
        }
        float expectedF = -7, actualF = -7;
        auto wantF = std::from_chars(s.data(), s.data() + s.size(), expectedF);
        auto gotF = fc::FromChars(s.data(), s.data() + s.size(), actualF);
        EXPECT_EQ(gotF.ec, wantF.ec);
        EXPECT_EQ(gotF.ptr - s.data(), wantF.ptr - s.data());
        if (!std::isnan(expectedF)) {
            EXPECT_EQ(actualF, expectedF);
        }
    }
}

TEST(FloatCharconvTest, ReadsOnlyTheGivenRange) {
    const char text[] = "12.75";
    double value = 0;
    // The range covers "12." while 75 follows in memory. Reading past the end would give 12.75;
    // the trailing point itself is consumed.
    auto r = fc::FromChars(text, text + 3, value);
    EXPECT_EQ(r.ec, std::errc());
    EXPECT_EQ(r.ptr, text + 3);
    EXPECT_EQ(value, 12.0);
}

}  // namespace
