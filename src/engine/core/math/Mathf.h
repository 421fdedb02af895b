/*
 * Small stateless float and int helpers. The float ones build on Clamp, and the saturating ones
 * replace overflow with the nearest end of int's range.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

// Expects lo <= hi. NaN fails both comparisons and is returned as it is.
constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Equal ends give 0 instead of a division by zero.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline bool Approximately(float a, float b) {
    // The tolerance is relative for large values, about 0.001 at 1000, and never below 8e-6, so
    // values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
inline float Repeat(float t, float length) {
    // floor makes negatives wrap upward: -30 with length 360 gives 330. The clamp catches rounding
    // just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
/// Shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 350 to 10 gives 20, from 10 to 350 gives -20, and a half turn is +180.
    return d > 180.0f ? d - 360.0f : d;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself within reach, so repeated steps end on it without overshooting.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// a + b, held to int's range instead of overflowing.
constexpr int AddSaturated(int a, int b) {
    int sum = 0;
    // A sum overflows only when both signs agree, so b's sign tells the direction.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}
/// a * b, held to int's range instead of overflowing.
constexpr int MulSaturated(int a, int b) {
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) == (b < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return product;
}
/// `v` truncated toward zero and held to int's range; 0 for NaN.
constexpr int TruncSaturated(double v) {
    // Only NaN differs from itself. It must leave here, because casting it or an out-of-range
    // value to int is undefined.
    if (!(v == v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
/// Round half to even, as banker's rounding.
inline double RoundHalfEven(double v, int decimals = 0) {
    double f = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, half to even by default: 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(v * f) / f;
}

}  // namespace engine::Mathf
