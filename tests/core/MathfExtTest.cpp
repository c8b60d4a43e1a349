/*
 * Checks clamping, interpolation and repeated growth for int, double and Decimal values. Grow
 * applies its factor once per level, and the number types differ in how they round or raise a
 * step.
 */
#include "core/MathfExt.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Decimal;

namespace {

// The text must be a valid number, because the parse result is dereferenced unchecked.
Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

TEST(MathfExtTest, ClampKeepsTheBoundsForEveryKind) {
  EXPECT_EQ(MathfExt::Clamp(-1, 0, 5), 0);
  EXPECT_EQ(MathfExt::Clamp(5, 0, 5), 5);
  EXPECT_EQ(MathfExt::Clamp(9, 0, 5), 5);
  EXPECT_DOUBLE_EQ(MathfExt::Clamp(0.5, 1.0, 2.0), 1.0);
  EXPECT_EQ(MathfExt::Clamp(D("2.50"), D("0"), D("2")), D("2"));
  // Compared as text to show that a value within the bounds keeps its digits.
  EXPECT_EQ(MathfExt::Clamp(D("1.25"), D("0"), D("2")).ToString(), "1.25");
}

// Factors outside 0 to 1 extrapolate: 10 + (20 - 10) x 2 = 30.
TEST(MathfExtTest, LerpDoesNotClampTheFactor) {
  EXPECT_DOUBLE_EQ(MathfExt::Lerp(10.0, 20.0, 0.25), 12.5);
  EXPECT_DOUBLE_EQ(MathfExt::Lerp(10.0, 20.0, 2.0), 30.0);
  EXPECT_DOUBLE_EQ(MathfExt::Lerp(10.0, 20.0, -1.0), 0.0);
  EXPECT_EQ(MathfExt::Lerp(D("10"), D("20"), 0.1), D("11"));
  EXPECT_EQ(MathfExt::Lerp(D("10"), D("20"), 1.5), D("25"));
}

// A level of zero or below changes nothing, even when small increments are to be raised to one.
TEST(MathfExtTest, GrowOfNoLevelIsTheBaseValue) {
  for (int level : {0, -3}) {
    EXPECT_EQ(MathfExt::Grow(D("7.5"), level, D("2")), D("7.5"));
    EXPECT_EQ(MathfExt::Grow(7, level, 2.0), 7);
    EXPECT_DOUBLE_EQ(MathfExt::Grow(7.5, level, 2.0, true), 7.5);
  }
}

TEST(MathfExtTest, DecimalGrowRaisesSmallIncrementsToOne) {
  EXPECT_EQ(MathfExt::Grow(D("0"), 3, D("2")), D("4"));  // 0 -> 1 -> 2 -> 4
  // The increments 10 and 11 exceed one, so plain growth applies: 100, 110, 121.
  EXPECT_EQ(MathfExt::Grow(D("100"), 2, D("1.1")), D("121"));
}

TEST(MathfExtTest, IntGrowRoundsUpEveryStep) {
  EXPECT_EQ(MathfExt::Grow(10, 1, 1.15), 12);  // 11.5
  EXPECT_EQ(MathfExt::Grow(10, 2, 1.15), 14);  // 12 * 1.15 = 13.8
  // Rounding up keeps a shrinking positive value from reaching 0.
  EXPECT_EQ(MathfExt::Grow(4, 3, 0.5), 1);     // 2, 1, 0.5 -> 1
  // The first step already exceeds the int range, so the result stays at the maximum through the
  // other steps.
  EXPECT_EQ(MathfExt::Grow(std::numeric_limits<int>::max() / 2, 4, 3.0),
            std::numeric_limits<int>::max());
}

TEST(MathfExtTest, DoubleGrowRaisesToOneOnlyWhenAsked) {
  EXPECT_DOUBLE_EQ(MathfExt::Grow(0.5, 1, 1.1, false), 0.55);
  // The plain increment is 0.05; raised to one it gives 0.5 + 1 = 1.5.
  EXPECT_DOUBLE_EQ(MathfExt::Grow(0.5, 1, 1.1, true), 1.5);
  EXPECT_DOUBLE_EQ(MathfExt::Grow(100.0, 2, 1.5, true), 225.0);
}

}  // namespace
