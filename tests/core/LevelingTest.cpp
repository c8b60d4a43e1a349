/*
 * Checks the experience needed for each level and the way a total is split into a level and a
 * remainder. Levels inside the requirements table use its entries; later ones grow from its last
 * entry.
 */
#include "core/Leveling.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelingTest, DefaultCurveForTheFirstThirteenLevels) {
  const int expected[] = {40, 46, 74, 110, 155, 210, 276, 354, 445, 550, 670, 806, 959};
  Leveling leveling;
  for (int level = 0; level < 13; ++level)
    EXPECT_EQ(leveling.GetExpForLeveling(level), expected[level]) << "level " << level;
}

TEST(LevelingTest, LevelAndRemainderFromATotal) {
  struct Case {
    int total, level, remaining;
  };
  // Levels 0 to 2 cost 40, 46 and 74, so they are completed at totals of 40, 86 and 160; an exact
  // total leaves 0.
  const Case cases[] = {{0, 0, 0},  {39, 0, 39},  {40, 1, 0}, {85, 1, 45},
                        {86, 2, 0}, {159, 2, 73}, {160, 3, 0}};
  Leveling leveling;
  for (const Case& c : cases) {
    // Starts at -1 so that a remainder of 0 must really have been written.
    int remaining = -1;
    EXPECT_EQ(leveling.CountLevelForExp(c.total, remaining), c.level) << "total " << c.total;
    EXPECT_EQ(remaining, c.remaining) << "total " << c.total;
    EXPECT_EQ(leveling.CountExpOnLevel(c.total), c.remaining) << "total " << c.total;
  }
}

// Past the table the increases are 28, 36 and 45, the same as in the default curve from level 2
// on.
TEST(LevelingTest, TheCurveContinuesFromALongerTable) {
  Leveling leveling;
  leveling._levelingRequirements = {10, 20, 30};
  EXPECT_EQ(leveling.GetExpForLeveling(2), 30);
  EXPECT_EQ(leveling.GetExpForLeveling(3), 30 + 28);
  EXPECT_EQ(leveling.GetExpForLeveling(4), 58 + 28 + 8);
  EXPECT_EQ(leveling.GetExpForLeveling(5), 94 + 28 + 16 + 1);
}

// Level 0 takes 5 and level 1 needs 0; subtracting 0 would never use up the remaining 995.
TEST(LevelingTest, AZeroNeedEndsTheCountInsteadOfLoopingForEver) {
  Leveling leveling;
  leveling._levelingRequirements = {5, 0};
  EXPECT_EQ(leveling.CountLevelForExp(1000), 1);
}

}  // namespace
