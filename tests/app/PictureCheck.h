#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/storage/Texture.h"

namespace apptest {

/// The picture's pixel at `at` (screen pixels, origin bottom-left) is `expected`, within a few
/// steps of 255 on each channel.
inline ::testing::AssertionResult PixelIs(const engine::Texture& picture, engine::Vector2 at,
                                          engine::Color expected, const char* what, int tolerance = 4) {
    int x = int(std::floor(at.x));
    int row = picture.Height - 1 - int(std::floor(at.y));
    if (x < 0 || row < 0 || x >= picture.Width || row >= picture.Height)
        return ::testing::AssertionFailure() << what << " is off the picture";
    const uint8_t* p = &picture.Pixels[(size_t(row) * size_t(picture.Width) + size_t(x)) * 4];
    const float want[3] = {expected.r, expected.g, expected.b};
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(p[c]) - int(std::lround(want[c] * 255))) > tolerance)
            return ::testing::AssertionFailure()
                   << what << " at (" << x << ", " << at.y << ") is " << int(p[0]) << "," << int(p[1]) << ","
                   << int(p[2]) << ", expected " << std::lround(want[0] * 255) << ","
                   << std::lround(want[1] * 255) << "," << std::lround(want[2] * 255);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace apptest
