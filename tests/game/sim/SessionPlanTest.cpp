/*
 * Checks the parsing of durations such as "1.5h" and of session plans made of play and away
 * periods, including the texts that must be refused.
 */
#include <gtest/gtest.h>

#include "game/sim/SessionPlan.h"

namespace {

struct DurationCase {
  const char* word;
  double seconds;  // 0: refused
};

TEST(Duration, ReadsANumberWithItsUnit) {
  // Accepted values are in seconds: 1.5h is 1.5 * 3600 = 5400. Zero can mark a refusal because
  // "0m" is itself refused, and "1e400h" is refused as beyond the range of a double.
  const DurationCase cases[] = {{"20m", 1200},  {"3h", 10800}, {"1.5h", 5400}, {"45s", 45},
                                {"2d", 172800}, {"0m", 0},     {"-1h", 0},     {"3", 0},
                                {"h", 0},       {"3x", 0},     {"1e400h", 0},  {"m3", 0}};
  for (const DurationCase& c : cases) {
    const std::optional<double> seconds = ParseDuration(c.word);
    if (c.seconds == 0)
      EXPECT_FALSE(seconds) << c.word;
    else
      EXPECT_EQ(seconds, c.seconds) << c.word;
  }
}

TEST(SessionPlan, ReadsPlayAndAwayPeriodsInOrder) {
  std::string error;
  // The uneven spaces around the commas are deliberate input: the plan must read the same with or
  // without them.
  const auto plan = ParseSessionPlan("play 20m, away 3h,play 1h", &error);
  ASSERT_TRUE(plan) << error;
  ASSERT_EQ(plan->size(), 3u);
  EXPECT_TRUE((*plan)[0].play);
  EXPECT_EQ((*plan)[0].seconds, 1200);
  EXPECT_FALSE((*plan)[1].play);
  EXPECT_EQ((*plan)[1].seconds, 10800);
  EXPECT_EQ((*plan)[2].seconds, 3600);
}

TEST(SessionPlan, RefusesWhatIsNotAPlan) {
  // Among these are a plan without a play period, a missing comma and a trailing one; each must
  // also leave an error text.
  for (const char* text : {"", "play", "play 20", "sleep 3h", "play 20m away 3h", "play 20m,",
                           "away 3h", "play 20m, away"}) {
    std::string error;
    EXPECT_FALSE(ParseSessionPlan(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
