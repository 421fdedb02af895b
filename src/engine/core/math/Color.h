/*
 * Plain colour values, usable in constant expressions: floats for blending and scaling, bytes for
 * compact storage. The arithmetic is per channel with alpha included, and results are not clamped.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Colour of four floats, each 0..1.
struct Color {
    // The default is opaque black, not transparent.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static constexpr Color Lerp(Color x, Color y, float t) {
        // Holds t to 0..1, so the result stays between x and y.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(x, y, t);
    }
    // Outside 0..1 this extrapolates: a channel going from 0.5 to 1 with t = 2 gives 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so white * 0.5f is half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Colour of four bytes in the order red, green, blue, alpha.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    // Alpha must be given here, whereas Color's constructor defaults it to 1.
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
