#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

// The rectangle matches the expected one to a thousandth of a pixel.
inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}
