#include "persistence/TimeCounter.h"

#include <gtest/gtest.h>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"

namespace {

using TimeCounterTest = persistence_testing::PrefsTest;
using engine::TimeSpan;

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
  EXPECT_EQ(counter.StopTimer(), TimeSpan::FromSeconds(-60));
}

}  // namespace
