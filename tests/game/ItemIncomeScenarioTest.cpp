#include <gtest/gtest.h>

#include <string>

#include "ScriptRun.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

// Five taps drop a crate on a random place (grade 6 with the permanent boosts); tapping every
// place opens it.
TEST(ItemIncomeScenario, AnOpenedItemTicksItsDoubledIncomeIntoTheWorldsCoins) {
  TempDir dir;
  auto run = RunScript(dir.path(),
                       "set tutorial_step 15\nadvance 0.1\n"
                       "press crate\npress crate\npress crate\npress crate\npress crate\n"
                       "advance 1\ntap place 0\ntap place 1\ntap place 2\ntap place 3\n"
                       "tap place 4\ntap place 5\nadvance 0.5\ndump\nadvance 4.5\ndump\n",
                       {"--seed", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  const json& opened = run.dumps[0]["worlds"]["World1"];
  int items = 0;
  for (const json& place : opened["places"])
    if (place.is_object() && place.contains("item")) {
      ++items;
      EXPECT_EQ(place, json({{"item", 6}, {"multiplier", 2}}));
    }
  EXPECT_EQ(items, 1);
  // Grade 6 earns 248 a tick; doubled on the top item's place, every 2 s.
  EXPECT_EQ(opened["coinsPerSecond"], 248);
  const json& later = run.dumps[1]["worlds"]["World1"];
  const long coins = std::stol(later["coins"].get<std::string>());
  EXPECT_TRUE(coins == 496 || coins == 992) << coins;
}

}  // namespace
