/*
 * Compares two vectors axis by axis with non-fatal checks, so one call can report x, y and z
 * mismatches together.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math/Vector.h"

namespace testsupport {

/// Component-wise closeness of two vectors.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testsupport
