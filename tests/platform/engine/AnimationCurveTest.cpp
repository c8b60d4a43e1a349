/*
 * Checks that a curve sorts its keys, interpolates linearly between them and holds the end values
 * outside their range.
 */
#include "platform/engine/AnimationCurve.h"

#include <gtest/gtest.h>

using engine::AnimationCurve;

namespace {

struct CurveCase {
  float time;
  float expected;
  friend void PrintTo(const CurveCase& c, std::ostream* out) {
    *out << "at " << c.time << " -> " << c.expected;
  }
};

class AnimationCurveTest : public testing::TestWithParam<CurveCase> {};

// Keys given out of order: (1, 0), (0, 10), (0.5, 4).
TEST_P(AnimationCurveTest, StraightBetweenKeysAndFlatOutside) {
  // Time 0.25 is halfway from 10 to 4, giving 7, and 0.75 is halfway from 4 to 0, giving 2.
  AnimationCurve curve({{1, 0}, {0, 10}, {0.5f, 4}});
  EXPECT_FLOAT_EQ(curve.Evaluate(GetParam().time), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimationCurveTest,
                         testing::Values(CurveCase{-1, 10}, CurveCase{0, 10}, CurveCase{0.25f, 7},
                                         CurveCase{0.5f, 4}, CurveCase{0.75f, 2}, CurveCase{1, 0},
                                         CurveCase{2, 0}));

TEST(AnimationCurve, EmptyIsZeroAndLinearJoinsTwoPoints) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
  // The line runs from (0, 0) to (2, 1), so its slope is 0.5.
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 1).Evaluate(0.5f), 0.25f);
}

}  // namespace
