/*
 * Checks what the player receives for time spent away: crates on free places, coins from the items
 * and a request for the returning popup. Losing focus, pausing or hiding the world starts a
 * stopwatch; coming back stops it and pays for the measured span. Most tests place a grade 0 item,
 * worth 1 coin a second, send the world away with AwayFor and compare the balance, the crates and
 * the requested popups.
 */
#include "core/OfflineProgress.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/TimeCounter.h"
#include "support/WorldFixture.h"

using engine::Decimal;
using engine::TimeSpan;

namespace {

TEST(OfflineProgressCrates, OneCratePerCrateTimeRoundedHalfToEvenAndCappedByFreePlaces) {
  struct Case {
    double seconds;
    float timeForBox;
    int freePlaces;
    int crates;
  };
  // 95 / 10 = 9.5 rounds to 10 and 85 / 10 = 8.5 to 8. The quotients of the huge spans do not fit
  // an int, so the cap by free places has to come before the conversion. A crate time of 0 or a
  // negative span gives none.
  const Case cases[] = {
      {95, 10, 4, 4},    {95, 10, 20, 10}, {85, 10, 20, 8},      {84.9, 10, 20, 8},
      {14.9, 10, 20, 1}, {4.9, 10, 20, 0}, {1e12, 10, 5, 5},     {95, 0, 20, 0},
      {-95, 10, 20, 0},  {95, 10, 0, 0},   {3e11, 1e-30f, 3, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OfflineProgress::CratesFor(c.seconds, c.timeForBox, c.freePlaces), c.crates)
        << c.seconds << " s, " << c.timeForBox << " s a crate, " << c.freePlaces << " free";
}

// A world whose crate time is 10 s (20 s halved by the permanent faster-crates boost); the
// clock only moves when a test says so.
class OfflineProgressTest : public testing_support::WorldFixture {
 protected:
  // Has to be set before StartWorld.
  OfflineProgressTest() { gameplay->timeForBox = 20; }

  int Crates() const {
    int count = 0;
    for (const auto& place : field->Places) count += place->HasBox() ? 1 : 0;
    return count;
  }
  Decimal Coins() const { return gameplay->coins().count(); }
  // Requests accumulate over a test, so tests with several absences compare counts before and
  // after.
  size_t Popups() const { return field->offlineEarningsRequested.size(); }
  // The app loses the focus, the clock moves, the focus comes back.
  void AwayFor(double seconds) {
    engine.SendFocus(false);
    clock->Advance(TimeSpan::FromSeconds(seconds));
    engine.SendFocus(true);
  }
};

// Two of the six places are taken; the span is worth 10 crates, but only 4 fit.
TEST_F(OfflineProgressTest, NinetyFiveSecondsAwayDropFourCratesOnFourFreePlaces) {
  StartWorld();
  ASSERT_FLOAT_EQ(gameplay->TimeForBoxCurrent(), 10);
  PutItem(0, 0);
  PutItem(1, 0);
  const float timerBefore = gameplay->TimerBox();

  AwayFor(95);

  EXPECT_EQ(Crates(), 4);
  EXPECT_EQ(field->FreeSpaceCount(), 0);
  EXPECT_EQ(gameplay->TimerBox(), timerBefore);  // the crate timer is neither used nor changed
}

TEST_F(OfflineProgressTest, NinetyFiveSecondsAwayDropTenCratesOnTwentyFreePlaces) {
  // Places are created at the start, so their number is set first.
  field->defaultPlacesCount = 20;
  StartWorld();
  AwayFor(95);
  EXPECT_EQ(Crates(), 10);
}

TEST_F(OfflineProgressTest, AnHourAwayEarnsTheItemsOfflineIncomeAndAsksForThePopupOnce) {
  StartWorld();
  PutItem(0, 0);  // 2 coins every 2 s

  AwayFor(3600);

  EXPECT_EQ(Coins(), Decimal(3600));
  ASSERT_EQ(Popups(), 1u);
  EXPECT_EQ(field->offlineEarningsRequested[0], Decimal(3600));
  EXPECT_TRUE(log.Contains("Offline earnings popup requested: 3600 coins in World1"));
  EXPECT_FALSE(log.Contains("START TIMER"));  // only World2 logs its stopwatch
}

// The second absence is below the 3 s minimum, so it logs the refusal and adds no request.
TEST_F(OfflineProgressTest, ThePopupsAreAskedForTheReturningPopupOnlyWhenItIsDue) {
  StartWorld();
  PutItem(0, 0);
  AwayFor(3600);
  AwayFor(1);  // too short
  ASSERT_EQ(Popups(), 1u);
  EXPECT_EQ(log.Count("offline earnings popup not shown"), 1);
}

TEST_F(OfflineProgressTest, AnAdBreakGrantsCratesButNoCoinsAndOnlyOnce) {
  StartWorld();
  PutItem(0, 0);
  // Marks the coming absence as an ad break. The return clears the flag, so the second absence of
  // the same length pays its 30 coins.
  field->isPauseForAds = true;

  AwayFor(30);

  EXPECT_EQ(Crates(), 3);
  EXPECT_EQ(Coins(), Decimal(0));
  EXPECT_EQ(Popups(), 0u);
  EXPECT_FALSE(field->isPauseForAds);

  AwayFor(30);

  EXPECT_EQ(Coins(), Decimal(30));
  EXPECT_EQ(Popups(), 1u);
}

TEST_F(OfflineProgressTest, TheReturningPopupNeedsAFocusOrPauseNoticeSinceTheLastOne) {
  StartWorld();
  PutItem(0, 0);

  AwayFor(2);  // too short for the popup, but it uses up the arming
  EXPECT_EQ(Coins(), Decimal(2));
  EXPECT_EQ(Popups(), 0u);

  AwayFor(10);
  EXPECT_EQ(Popups(), 1u);

  world->SetActive(false);  // the other world is shown for a minute
  clock->Advance(TimeSpan::FromSeconds(60));
  world->SetActive(true);
  // The balance adds up over the whole test: 2 + 10 + 60 = 72. Showing the world again pays but
  // sends no focus or pause notice, so no popup is due.
  EXPECT_EQ(Coins(), Decimal(72));
  EXPECT_EQ(Popups(), 1u);

  engine.SendPause(true);
  clock->Advance(TimeSpan::FromSeconds(10));
  engine.SendPause(false);
  EXPECT_EQ(Popups(), 2u);
}

// A phone can send both notices for one absence. The first return settles the 10 s, and the second
// must find nothing left to pay.
TEST_F(OfflineProgressTest, FocusAndPauseTogetherCountTheAbsenceOnce) {
  StartWorld();
  PutItem(0, 0);
  engine.SendFocus(false);
  engine.SendPause(true);
  clock->Advance(TimeSpan::FromSeconds(10));
  engine.SendPause(false);
  engine.SendFocus(true);

  EXPECT_EQ(Coins(), Decimal(10));
  EXPECT_EQ(Popups(), 1u);
}

TEST_F(OfflineProgressTest, TheTutorialHoldsThePopupBackAtSomeSteps) {
  // The popup is held back at steps 9, 11 and 14. Each absence of 10 s earns 10 coins, enough for
  // the popup otherwise, so the step alone decides.
  const std::pair<int, bool> steps[] = {{9, false}, {10, true},  {11, false},
                                        {13, true}, {14, false}, {15, true}};
  StartWorld();
  PutItem(0, 0);
  for (auto [step, shown] : steps) {
    SCOPED_TRACE(step);
    SetTutorialStep(step);
    const size_t before = Popups();
    AwayFor(10);
    EXPECT_EQ(Popups() - before, shown ? 1u : 0u);
  }
}

TEST_F(OfflineProgressTest, AClockSetBackGrantsNothingAndBreaksNothing) {
  StartWorld();
  PutItem(0, 0);

  // The span is negative and counts as nothing; the next absence is measured afresh and pays in
  // full.
  AwayFor(-3600);

  EXPECT_EQ(Crates(), 0);
  EXPECT_EQ(Coins(), Decimal(0));
  EXPECT_EQ(Popups(), 0u);
  AwayFor(10);
  EXPECT_EQ(Coins(), Decimal(10));
  EXPECT_EQ(Crates(), 1);
}

TEST_F(OfflineProgressTest, MonthsAwayGrantTheirWholeProduction) {
  StartWorld();
  PutItem(0, 0);
  AwayFor(90.0 * 86400);
  EXPECT_EQ(Coins(), Decimal(90 * 86400));
}

TEST_F(OfflineProgressTest, ABalanceAtTheLimitSaturatesAndLogsInsteadOfWrapping) {
  StartWorld();
  PutItem(0, 9);
  // Leaves room for 10 coins, far less than a grade 9 item earns in twenty years, so the sum must
  // stop at the maximum.
  gameplay->coins().SetCount(Decimal::MaxValue() - Decimal(10));

  AwayFor(20 * 365.0 * 86400);

  EXPECT_EQ(Coins(), Decimal::MaxValue());
  EXPECT_TRUE(log.Contains("Decimal overflow: result saturated"));
}

TEST_F(OfflineProgressTest, AHiddenWorldEarnsForTheTimeItWasHidden) {
  StartWorld();
  PutItem(0, 0);
  // Hiding the world saves the field and starts the stopwatch, both visible in the preferences;
  // showing it again stops the stopwatch.
  world->SetActive(false);
  EXPECT_TRUE(PlayerPrefsManager::GetBool("timeCounter_tc_World1_counting"));
  EXPECT_TRUE(PlayerPrefsManager::HasKey("save_gamefield_World1"));
  clock->Advance(TimeSpan::FromSeconds(60));

  world->SetActive(true);

  EXPECT_EQ(Coins(), Decimal(60));
  EXPECT_FALSE(PlayerPrefsManager::GetBool("timeCounter_tc_World1_counting"));
}

TEST_F(OfflineProgressTest, TheAbsenceOfThePreviousRunIsAccountedAtStart) {
  // Uses the name of the world's own stopwatch, so StartWorld finds it running as if left by an
  // earlier run. 44 / 10 = 4.4 gives 4 crates.
  TimeCounter("tc_World1").StartTimer();
  clock->Advance(TimeSpan::FromSeconds(44));

  StartWorld();

  EXPECT_EQ(Crates(), 4);
}

TEST_F(OfflineProgressTest, World2LogsItsStopwatch) {
  // Renamed before the start, because the stopwatch and its logging depend on the world's name.
  world->name = "World2";
  StartWorld();
  AwayFor(5);
  EXPECT_EQ(log.Count("START TIMER"), 1);
  EXPECT_EQ(log.Count("STOP TIMER AND SIM"), 2);  // at start, and on the return
}

TEST_F(OfflineProgressTest, HalfASecondOrLessIsIgnored) {
  StartWorld();
  PutItem(0, 0);
  AwayFor(0.4);
  EXPECT_EQ(Coins(), Decimal(0));
  // The lower limit belongs to the offline path: _AddCoins pays the same 0.1 s in full.
  EXPECT_EQ(field->_OfflineAddCoins(TimeSpan::FromSeconds(0.1)), Decimal(0));
  EXPECT_EQ(field->_AddCoins(TimeSpan::FromSeconds(0.1)), Decimal::FromDouble(0.1));
}

// The returning popup needs at least one coin earned and an absence of at least
// secondsToShowReturnPopupMin (3 s); a grade-0 item earns 2 coins a tick.
TEST_F(OfflineProgressTest, ThePopupNeedsOneCoinAndThreeSeconds) {
  struct Case {
    double seconds;
    float tickDelay;  // 2 coins a tick: 1 coin a second at 2, 1/16 at 32
    bool shown;
  };
  // At a tick of 32 s, 16 s earn exactly 1 coin and 15.9 s just under it. At a tick of 2 s, 2.999
  // s earn enough coins but miss the time limit.
  const Case cases[] = {
      {3, 2, true}, {2.999, 2, false}, {16, 32, true}, {15.9, 32, false}, {8, 32, false},
  };
  StartWorld();
  Item* item = PutItem(0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at a tick of " << c.tickDelay << " s");
    item->tickDelay = c.tickDelay;
    const size_t before = Popups();
    AwayFor(c.seconds);
    EXPECT_EQ(Popups() - before, c.shown ? 1u : 0u);
  }
}

TEST_F(OfflineProgressTest, AStopwatchStartedBeforeTheFirstRunPaysNothing) {
  StartWorld();
  PutItem(0, 0);
  engine.SendFocus(false);
  // Overwrites the start time while the stopwatch is running. The value is not accepted as a
  // start: it is moved to the "_unreadable" key, nothing is paid, and the next absence counts
  // normally.
  store->SetString("__timeCounter_tc_World1_dt", "0");  // year 1
  clock->Advance(TimeSpan::FromSeconds(60));

  engine.SendFocus(true);

  EXPECT_EQ(Coins(), Decimal(0));
  EXPECT_EQ(Crates(), 0);
  EXPECT_EQ(Popups(), 0u);
  EXPECT_EQ(store->GetString("__timeCounter_tc_World1_dt_unreadable", ""), "0");
  AwayFor(10);
  EXPECT_EQ(Coins(), Decimal(10));
}

// Live ticks follow frame time and not the wall clock, so the item goes on earning after the clock
// has reached its end.
TEST_F(OfflineProgressTest, AClockRunOffTheEndOfTheCalendarPaysNothing) {
  StartWorld();
  Item* item = PutItem(0, 0);
  AwayFor(1e300);
  EXPECT_EQ(Coins(), Decimal(0));
  EXPECT_EQ(Crates(), 0);
  item->timer = 0;
  Advance(2.1f);  // the item still ticks with the frames
  EXPECT_EQ(Coins(), Decimal(2));
}

}  // namespace
