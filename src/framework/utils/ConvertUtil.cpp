/*
 * Converts colours between float channels, bytes and packed integers, and shortens numbers for
 * display. Conversion to a packed integer rounds each float channel, whereas conversion to Color32
 * truncates it, so the two paths can differ by one. ConvertFloat picks a unit, rounds in double
 * and passes the result through NumberText. The helpers keep no state.
 */
#include "framework/utils/ConvertUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Utils {

namespace {

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Taking the floor
// first keeps the fraction between 0 and 1 for negative input as well.
double RoundHalfEven(double x) {
    const double floor = std::floor(x);
    const double fraction = x - floor;
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

/// Rounds to `digits` decimals by scaling; values too large to hold a fraction stay as they are.
double RoundDecimals(double value, int digits) {
    const double power = std::pow(10.0, digits);
    // Written as a negated comparison so that NaN, which fails every comparison, is returned here
    // too.
    if (!(std::fabs(value) < 1e16)) return value;
    return RoundHalfEven(value * power) / power;
}

/// Shortest text that reads back as `value`: plain digits below 1e15, "1.5E+20" style above.
std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0) return "0";
    std::array<char, 400> buffer{};
    if (std::fabs(value) < 1e15) {
        auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
        return std::string(buffer.data(), result.ptr);
    }
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    std::string text(buffer.data(), result.ptr);
    const size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

uint8_t RoundedByte(float channel) {
    const double scaled = static_cast<double>(channel * 255.0f);
    // Negative channels and NaN both end here, before the cast to a byte, which is undefined for
    // values out of range. The minimum below does the same for the upper end.
    if (!(scaled > 0)) return 0;
    return static_cast<uint8_t>(std::min(RoundHalfEven(scaled), 255.0));
}

// Drops the fraction instead of rounding: 0.5 scales to 127.5 and gives 127, where RoundedByte
// gives 128.
uint8_t TruncatedByte(float channel) {
    const float scaled = channel * 255.0f;
    if (!(scaled > 0)) return 0;
    return static_cast<uint8_t>(std::min(scaled, 255.0f));
}

// Shifts in unsigned arithmetic so that alpha can fill the top bit. Any alpha of 128 or more
// therefore yields a negative result; opaque black is -16777216.
int32_t Pack(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    const uint32_t packed = (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
    return static_cast<int32_t>(packed);
}

}  // namespace

int32_t ConvertUtil::ToInt(engine::Color color) {
    return Pack(RoundedByte(color.a), RoundedByte(color.r), RoundedByte(color.g), RoundedByte(color.b));
}

int32_t ConvertUtil::ToInt(engine::Color32 color) {
    return Pack(color.a, color.r, color.g, color.b);
}

// Splits the integer into bytes first, then scales each to 0…1. ToInt rounds such channels back to
// the same bytes.
engine::Color ConvertUtil::ToColor(int32_t value) {
    return ToColor(ToColor32(value));
}

engine::Color ConvertUtil::ToColor(engine::Color32 value) {
    return {value.r / 255.0f, value.g / 255.0f, value.b / 255.0f, value.a / 255.0f};
}

// The components are taken as channels already, without scaling or clamping.
engine::Color ConvertUtil::ToColor(engine::Vector3 value) {
    return {value.x, value.y, value.z, 1};
}

engine::Color ConvertUtil::ToColor(engine::Vector4 value) {
    return {value.x, value.y, value.z, value.w};
}

engine::Color32 ConvertUtil::ToColor32(int32_t value) {
    // Each cast to a byte keeps the low eight bits after the shift: 0x80FF4000 gives red 255,
    // green 64, blue 0 and alpha 128.
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits),
            static_cast<uint8_t>(bits >> 24)};
}

engine::Color32 ConvertUtil::ToColor32(engine::Color value) {
    return {TruncatedByte(value.r), TruncatedByte(value.g), TruncatedByte(value.b), TruncatedByte(value.a)};
}

engine::Color32 ConvertUtil::ToColor32(engine::Vector4 value) {
    return ToColor32(engine::Color(value.x, value.y, value.z, value.w));
}

engine::Color32 ConvertUtil::ToColor32(engine::Vector3 value) {
    return {TruncatedByte(value.x), TruncatedByte(value.y), TruncatedByte(value.z), 255};
}

std::string ConvertUtil::ConvertFloat(float value) {
    // One decimal of thousands is a whole number of hundreds: dividing by 100 in double keeps an exact
    // half (1150 -> 11.5) exact, where value / 1000 would round it off first (1.14999998f).
    const double wide = value;
    // 2450000 becomes 24.5 hundred-thousands, rounds to the even 24 and prints as "2.4M".
    if (value >= 1000000) return Format(NumberText(RoundHalfEven(wide / 100000) / 10) + "M");
    if (value >= 1000) return Format(NumberText(RoundHalfEven(wide / 100) / 10) + "K");
    return Format(NumberText(RoundDecimals(value, 2)));
}

std::string ConvertUtil::Format(const std::string& str) {
    std::string result = str;
    std::replace(result.begin(), result.end(), ',', '.');
    return result;
}

}  // namespace Utils
