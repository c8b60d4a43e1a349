/*
 * Checks the conversion from hue, saturation and value to RGB, around the whole wheel and then
 * with saturation or value lowered.
 */
#include "platform/engine/ColorHsv.h"

#include <gtest/gtest.h>

namespace {

struct HsvCase {
  float hue;
  engine::Color expected;
};

TEST(ColorHsvTest, HuesGoRoundTheWheelAndWrap) {
  // Hue counts in turns and wraps: 1.25 becomes 0.25, halfway from yellow (1/6) to green (1/3), so
  // red is 0.5. -0.25 becomes 0.75, halfway from blue to magenta.
  const HsvCase cases[] = {{0, {1, 0, 0, 1}},         {1.f / 6, {1, 1, 0, 1}},
                           {1.f / 3, {0, 1, 0, 1}},   {0.5f, {0, 1, 1, 1}},
                           {2.f / 3, {0, 0, 1, 1}},   {5.f / 6, {1, 0, 1, 1}},
                           {1, {1, 0, 0, 1}},         {1.25f, {0.5f, 1, 0, 1}},
                           {-0.25f, {0.5f, 0, 1, 1}}, {1.f / 12, {1, 0.5f, 0, 1}}};
  for (const HsvCase& c : cases) {
    const engine::Color got = engine::ColorFromHsv(c.hue, 1, 1);
    EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.hue;
    EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.hue;
    EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << c.hue;
    EXPECT_EQ(got.a, 1) << c.hue;
  }
}

TEST(ColorHsvTest, SaturationAndValueScaleTheColour) {
  const engine::Color grey = engine::ColorFromHsv(0.3f, 0, 0.5f);
  EXPECT_FLOAT_EQ(grey.r, 0.5f);
  EXPECT_FLOAT_EQ(grey.g, 0.5f);
  EXPECT_FLOAT_EQ(grey.b, 0.5f);
  const engine::Color dim = engine::ColorFromHsv(0, 1, 0.95f);
  EXPECT_FLOAT_EQ(dim.r, 0.95f);
  EXPECT_FLOAT_EQ(dim.g, 0);
}

}  // namespace
