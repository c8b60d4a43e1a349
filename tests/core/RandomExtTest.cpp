/*
 * Checks the random helpers under fixed seeds, which make every run draw the same numbers.
 */
#include "core/RandomExt.h"

#include <gtest/gtest.h>

#include "platform/engine/Random.h"

namespace {

// 200 fair flips average 100 heads with a deviation of about 7, so the bounds lie more than five
// deviations away.
TEST(RandomExtTest, CoinFlipsGiveBothSides) {
  engine::Random::Seed(7);
  int heads = 0;
  for (int i = 0; i < 200; ++i) heads += RandomExt::Random() ? 1 : 0;
  EXPECT_GT(heads, 60);
  EXPECT_LT(heads, 140);
}

TEST(RandomExtTest, ColoursAreOpaqueWithChannelsInRange) {
  engine::Random::Seed(11);
  for (int i = 0; i < 50; ++i) {
    engine::Color c = RandomExt::RandomColor();
    EXPECT_EQ(c.a, 1.f);
    for (float channel : {c.r, c.g, c.b}) {
      EXPECT_GE(channel, 0.f);
      EXPECT_LE(channel, 1.f);
    }
  }
  EXPECT_NE(RandomExt::RandomColor(), RandomExt::RandomColor());
}

}  // namespace
