/*
 * Exercises a stopwatch that keeps its running flag and start time in the preference store, so a
 * run can begin in one instance and end in another. StopTimer gives the span from the stored start
 * to the clock's present time, or zero when nothing runs. A recorded first run is the lower limit
 * for a believable start: an earlier one counts nothing and is copied aside. The tests move the
 * clock by hand between the calls.
 */
#include "persistence/TimeCounter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"
#include "support/ParamName.h"

namespace {

using TimeCounterTest = persistence_testing::PrefsTest;
using engine::DateTime;
using engine::TimeSpan;

constexpr const char* kStartKey = "__timeCounter_tc_World1_dt";
constexpr const char* kBackupKey = "__timeCounter_tc_World1_dt_unreadable";

TEST_F(TimeCounterTest, StopWithoutStartIsZero) {
  TimeCounter counter("tc_World1");
  EXPECT_EQ(counter.StopTimer(), TimeSpan::Zero());
}

TEST_F(TimeCounterTest, SecondStopInARowIsZero) {
  TimeCounter counter("tc_World1");
  counter.StartTimer();
  clock->Advance(TimeSpan::FromSeconds(90));

  EXPECT_EQ(counter.StopTimer(), TimeSpan::FromSeconds(90));
  EXPECT_EQ(counter.StopTimer(), TimeSpan::Zero());
}

TEST_F(TimeCounterTest, KeepsCountingAcrossInstancesInTheStore) {
  // This instance is gone at the end of the statement; the one that stops the run finds the flag
  // and the start in the store.
  TimeCounter("tc_World2").StartTimer();
  clock->Advance(TimeSpan::FromHours(3));

  EXPECT_TRUE(PlayerPrefsManager::GetBool("timeCounter_tc_World2_counting"));
  EXPECT_TRUE(PlayerPrefsManager::HasKey("timeCounter_tc_World2_dt"));
  EXPECT_EQ(TimeCounter("tc_World2").StopTimer(), TimeSpan::FromHours(3));
}

TEST_F(TimeCounterTest, ClockSetBackGivesANegativeSpan) {
  TimeCounter counter("tc_World1");
  counter.StartTimer();
  clock->Advance(TimeSpan::FromSeconds(-60));
  // The span is not cut off at zero, so callers have to expect a negative one.
  EXPECT_EQ(counter.StopTimer(), TimeSpan::FromSeconds(-60));
}

TEST_F(TimeCounterTest, TheFirstStopwatchOnAFolderRecordsTheFirstRunOnce) {
  const DateTime first = clock->UtcNow();
  // Construction alone records the first run. The instance made an hour later finds the record and
  // leaves it as it is.
  TimeCounter("tc_World1");
  clock->Advance(TimeSpan::FromHours(1));
  TimeCounter("tc_World2");
  EXPECT_EQ(TimeCounter::FirstRun(), first);
  EXPECT_TRUE(store->HasKey("__first_run_time_dt"));
}

TEST_F(TimeCounterTest, AFolderWhoseStopwatchRanBeforeTheRecordKeepsItsFirstRunUnknown) {
  // Another stopwatch's flag proves that the folder was in use before any record was made. Taking
  // the present time as the first run would be wrong, so none is stored and the fallback is
  // returned.
  PlayerPrefsManager::SetBool("timeCounter_tc_World2_counting", true);
  TimeCounter("tc_World1");
  EXPECT_FALSE(store->HasKey("__first_run_time_dt"));
  EXPECT_EQ(TimeCounter::FirstRun(), TimeCounter::UnknownFirstRun());
}

// A stopwatch left running with a stored start; the counter is made after the start is stored
// (an earlier run), so only `firstRun` decides whether the start can be right.
struct StoredStartCase {
  const char* name;
  std::string start;  // the stored tick count
  bool isFirstRunKnown;
  bool counts;
};

void PrintTo(const StoredStartCase& c, std::ostream* os) {
  *os << c.name;
}

class StoredStartTest : public TimeCounterTest,
                        public testing::WithParamInterface<StoredStartCase> {};

TEST_P(StoredStartTest, AStartBeforeTheFirstRunCountsNothingAndIsKeptAside) {
  const StoredStartCase& c = GetParam();
  // Has to be in place before the counter is built. Without the record, the counting flag set next
  // marks the folder as an old one, and the fixed lower bound applies.
  if (c.isFirstRunKnown)
    PlayerPrefsManager::SetDateTime(TimeCounter::kFirstRunKey, DateTime::FromCivil(2025, 6, 1));
  PlayerPrefsManager::SetBool("timeCounter_tc_World1_counting", true);
  store->SetString(kStartKey, c.start);
  // Calling value() on an empty optional throws, so each case must hold a valid tick count.
  const DateTime start = DateTime::FromTicks(std::stoll(c.start)).value();

  const TimeSpan span = TimeCounter("tc_World1").StopTimer();

  EXPECT_EQ(span, c.counts ? clock->UtcNow() - start : TimeSpan::Zero());
  EXPECT_EQ(store->GetValue(kBackupKey),
            c.counts ? std::nullopt : std::optional<engine::PrefsValue>(c.start));
  EXPECT_EQ(log.Count("\"timeCounter_tc_World1_dt\""), c.counts ? 0 : 1);
  // Stopping writes the present time over the start in both outcomes, so the backup is what
  // preserves a rejected start.
  EXPECT_EQ(store->GetString(kStartKey, ""), std::to_string(clock->UtcNow().Ticks()));
}

std::string Ticks(const DateTime& at) {
  return std::to_string(at.Ticks());
}

// The limit itself is accepted: one second before 1 June 2025 is rejected, midnight on that day
// counts. Without a record, the start from the end of 2019 is rejected and the one from March 2021
// counts.
INSTANTIATE_TEST_SUITE_P(
    Starts, StoredStartTest,
    testing::Values(
        StoredStartCase{"YearOne", "0", true, false},
        StoredStartCase{"JustBeforeTheFirstRun",
                        Ticks(DateTime::FromCivil(2025, 5, 31, 23, 59, 59)), true, false},
        StoredStartCase{"AtTheFirstRun", Ticks(DateTime::FromCivil(2025, 6, 1)), true, true},
        StoredStartCase{"YearOneOnAnOldFolder", "0", false, false},
        StoredStartCase{"BeforeTheOldFoldersLowerBound", Ticks(DateTime::FromCivil(2019, 12, 31)),
                        false, false},
        StoredStartCase{"AfterTheOldFoldersLowerBound", Ticks(DateTime::FromCivil(2021, 3, 1)),
                        false, true}),
    testing_support::PrintedName());

TEST_F(TimeCounterTest, AClockSetBackBeforeTheFirstRunMovesTheFirstRunSoTheNextAbsenceCounts) {
  TimeCounter counter("tc_World1");
  // Thirty days back puts the clock before the recorded first run. Starting must move that record
  // back too, or the new start would look too early and the ten seconds would be lost.
  clock->Advance(TimeSpan::FromHours(-30 * 24));
  counter.StartTimer();
  clock->Advance(TimeSpan::FromSeconds(10));

  EXPECT_EQ(counter.StopTimer(), TimeSpan::FromSeconds(10));
  EXPECT_FALSE(store->HasKey(kBackupKey));
}

TEST_F(TimeCounterTest, AClockAtAnEndOfTheCalendarCountsNothingAndMovesNoFirstRun) {
  TimeCounter counter("tc_World1");
  counter.StartTimer();
  clock->Advance(TimeSpan::FromSeconds(1e300));  // clamped to the last representable moment
  ASSERT_EQ(clock->UtcNow(), DateTime::MaxValue());

  // The end of the calendar is not taken as a real time: the stop gives zero and logs once.
  EXPECT_EQ(counter.StopTimer(), TimeSpan::Zero());
  EXPECT_EQ(log.Count("stops with the clock at the end of the calendar"), 1);

  clock->Advance(TimeSpan::FromSeconds(-1e300));  // clamped to the first moment
  counter.StartTimer();
  // The record still holds the clock's first value. Had it moved to the first moment of the
  // calendar, no later start could be rejected as too early.
  EXPECT_EQ(TimeCounter::FirstRun(), DateTime::FromCivil(2026, 1, 1, 12));
}

}  // namespace
