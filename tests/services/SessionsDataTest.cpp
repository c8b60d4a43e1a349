/*
 * Checks the figures drawn from a play history, in which each day has a number and a list of
 * session lengths, together with its JSON form and the numbering of days. Histories are written
 * out by hand or filled through SetLength(), and the expected values can be worked out on paper.
 */
#include "services/SessionsData.h"

#include <gtest/gtest.h>

#include "services/StatisticsSender.h"

namespace {

SessionsData History(std::vector<SessionDailyData> days) {
  SessionsData data;
  data.days = std::move(days);
  return data;
}

struct FiguresCase {
  const char* name;
  std::vector<SessionDailyData> days;
  int today;
  // Both ends count: days 10 to 13 are 4 days, 2 of them played and 2 skipped.
  int sinceFirst, playing, skipped, last3Skipped;
  float last3Total, last3Avg;
};

TEST(SessionsDataTest, TheFiguresOfKnownHistories) {
  // Totals add up day averages, not lengths. In the third case day 10 counts (50 + 70) / 2 = 60,
  // day 9 counts 0 and day 8 counts 30: 90 in total, 30 per day.
  const FiguresCase cases[] = {
      {"DaysTenAndThirteen", {{10, {60}}, {13, {30}}}, 13, 4, 2, 2, 2, 30, 10},
      {"OnlyDayTwelve", {{12, {40}}}, 12, 1, 1, 0, 0, 40, 40.f / 3},
      {"AveragesSixtyNothingThirty", {{8, {30}}, {10, {50, 70}}}, 10, 3, 2, 1, 1, 90, 30},
      {"Empty", {}, 5, 0, 0, 0, 0, 0, 0},
  };
  for (const FiguresCase& c : cases) {
    const SessionsData data = History(c.days);
    EXPECT_EQ(data.GetDaysSinceFirst(), c.sinceFirst) << c.name;
    EXPECT_EQ(data.GetCountDays(), c.playing) << c.name;
    EXPECT_EQ(data.GetDaysSkipped(), c.skipped) << c.name;
    // Days before the first one are not skipped days, as `OnlyDayTwelve` shows with 0, yet its
    // average still divides by three.
    EXPECT_EQ(data.GetdDaysSkippedLast(c.today, 3), c.last3Skipped) << c.name;
    EXPECT_FLOAT_EQ(data.GetTotalLast(c.today, 3), c.last3Total) << c.name;
    EXPECT_FLOAT_EQ(data.GetAvgLast(c.today, 3), c.last3Avg) << c.name;
  }
}

TEST(SessionsDataTest, ASkippedSessionNumberCountsAsZeroInTheDay) {
  SessionsData data;
  data.SetLength(20, 0, 30);
  // Number 1 was never set and is filled with 0, which lowers the average to 90 / 3 = 30.
  data.SetLength(20, 2, 60);
  EXPECT_EQ(data.days[0].sessions, (std::vector<float>{30, 0, 60}));
  EXPECT_EQ(data.GetCountSessionsDay(20), 3);
  EXPECT_FLOAT_EQ(data.GetAvgDay(20), 30);
  EXPECT_EQ(data.GetCountSessionsDay(21), 0);
  // A span of no days gives 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(data.GetAvgLast(20, 0), 0);
  EXPECT_TRUE(data.IsExist(20, 2));
  EXPECT_FALSE(data.IsExist(20, 3));
}

TEST(SessionsDataTest, TheAverageOfAllLeavesEmptyDaysOut) {
  const SessionsData data = History({{1, {}}, {2, {0}}, {3, {40}}, {4, {20, 40}}});
  // Days 1 and 2 average nothing and are left out: (40 + 30) / 2 = 35. The sessions per day below
  // count all four days: 4 / 4 = 1.
  EXPECT_FLOAT_EQ(data.GetAvgAll(), 35);
  EXPECT_FLOAT_EQ(data.GetSessionsPerDayAvg(), 1);
}

TEST(SessionsDataTest, TheHistoryReadsBackFromItsJson) {
  const SessionsData data = History({{1825, {12, 0, 30}}, {1826, {7}}});
  const std::string json = data.ToJson();
  EXPECT_EQ(json,
            R"({"days":[{"day":1825,"sessions":[12.0,0.0,30.0]},{"day":1826,"sessions":[7.0]}]})");
  const auto back = SessionsData::FromJson(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToJson(), json);
  for (const char* bad : {"", "[]", R"({"days":[{"day":"x","sessions":[]}]})",
                          R"({"days":[{"day":1,"sessions":["a"]}]})"})
    EXPECT_FALSE(SessionsData::FromJson(bad)) << bad;
}

TEST(SessionsDataTest, NewYearsEveOfALeapYearSharesItsNumberWithNewYearsDay) {
  // With 365 numbers to a year from 2021 on, both come to 1461: 3 * 365 + 366 and 4 * 365 + 1.
  EXPECT_EQ(StatisticsSender::DayNumber(2024, 366), StatisticsSender::DayNumber(2025, 1));
  EXPECT_EQ(StatisticsSender::DayNumber(2021, 1), 1);
}

}  // namespace
