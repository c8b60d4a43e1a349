/*
 * Compares two engine::Vec3 values axis by axis under one tolerance, so a failure names the axis
 * and the test continues.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

// Component-wise EXPECT_NEAR for points and vectors.
inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
