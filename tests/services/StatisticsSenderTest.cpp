/*
 * Plays through launches, focus losses and pauses to check how play time is split into sessions
 * and stored by day. Leaving the game records the running session; coming back continues it or
 * starts a new one, depending on the time away. Tests move the clock with Wait(), send the focus
 * or pause signal, and read the stored lengths of a date back through Day().
 */
#include "services/StatisticsSender.h"

#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "persistence/PlayerPrefsManager.h"

namespace {

using engine::TimeSpan;

// The session statistics of a sender on the fixture's clock, which only moves when told.
class StatisticsSenderTest : public services_testing::ConsentFixture {
 protected:
  // Starts the sender at this UTC time: the first launch continues session 0.
  StatisticsSender* StartAt(engine::DateTime when) {
    // The clock is set before the component exists, so the first session begins at `when`; the
    // frame of length 0 lets the sender start without time passing.
    clock->Set(when);
    sender = Add<StatisticsSender>("StatisticsSender");
    Frame(0);
    return sender;
  }
  // A first launch on a new store, on 1 March 2026 at 10:00 UTC.
  void StartAfresh() {
    store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore::SetCurrent(store.get());
    // Tests call this once per case, so the sender of the previous case has to go before a new one
    // starts.
    if (sender) engine::Destroy(sender->gameObject());
    Frame(0);
    StartAt(engine::DateTime::FromCivil(2026, 3, 1, 10));
  }
  void Wait(double seconds) { clock->Advance(TimeSpan::FromSeconds(seconds)); }
  std::vector<float> Day(int year, int month, int day) {
    const int number = DayOf(engine::DateTime::FromCivil(year, month, day, 12));
    // The lookup gives an index, negative for a day without a record, which then reads as an empty
    // list.
    const int index = sender->data().IsExistDay(number);
    return index < 0 ? std::vector<float>{} : sender->data().days[index].sessions;
  }
  // DayNow() reads the clock, so the clock is moved to the date for the call and then put back;
  // the sender sees no time pass.
  int DayOf(engine::DateTime when) {
    const engine::DateTime now = clock->UtcNow();
    clock->Set(when);
    const int number = sender->DayNow();
    clock->Set(now);
    return number;
  }

  StatisticsSender* sender = nullptr;
};

TEST_F(StatisticsSenderTest, SessionsAreSplitByFocusLossAndByPause) {
  StartAt(engine::DateTime::FromCivil(2026, 3, 1, 10));
  EXPECT_TRUE(log.Contains("###ST: Continue session 0"));
  Wait(60);
  engine.SendFocus(false);
  EXPECT_FALSE(sender->SessionState());
  // Five minutes are beyond the two-minute limit, so the return opens session 1; the 50 s pause
  // further down stays within it.
  Wait(300);
  engine.SendFocus(true);
  EXPECT_TRUE(log.Contains("###ST: New session started 1"));
  Wait(30);
  engine.SendPause(true);
  Wait(50);
  engine.SendPause(false);
  Wait(20);
  engine.SendPause(true);
  EXPECT_EQ(Day(2026, 3, 1), (std::vector<float>{60, 70}))
      << "a short absence counts in the session it continues";
  EXPECT_EQ(log.Count("$$$_SEND_STATS_SESSIONS_$$$"), 3);
  EXPECT_EQ(PlayerPrefsManager::GetString(StatisticsSender::kHistoryKey),
            R"({"days":[{"day":1885,"sessions":[60.0,70.0]}]})");
}

TEST_F(StatisticsSenderTest, TwoMinutesAwayContinueTheSessionAndOneSecondMoreStartsANewOne) {
  const std::pair<double, int> cases[] = {{120, 0}, {121, 1}};
  for (const auto& [away, number] : cases) {
    StartAfresh();
    Wait(10);
    engine.SendPause(true);
    Wait(away);
    engine.SendPause(false);
    EXPECT_EQ(sender->SessionCounter(), number) << away;
  }
}

TEST_F(StatisticsSenderTest, LengthsRoundToWholeSecondsHalvesToEven) {
  // 2.5 goes down to 2 and 3.5 up to 4, each to its even neighbour. 0.4 rounds to 0, and a session
  // of length 0 is not recorded.
  const std::pair<double, std::vector<float>> cases[] = {{0.4, {}}, {2.5, {2}}, {3.5, {4}}};
  for (const auto& [length, recorded] : cases) {
    StartAfresh();
    Wait(length);
    engine.SendPause(true);
    EXPECT_EQ(Day(2026, 3, 1), recorded) << length;
  }
}

TEST_F(StatisticsSenderTest, AnEmptyHistorySendsNoStatisticsAndSaysSo) {
  StartAt(engine::DateTime::FromCivil(2026, 3, 1, 10));
  // Rounds to 0 s, so nothing is recorded and the history stays empty.
  Wait(0.3);
  engine.SendPause(true);
  EXPECT_TRUE(log.Contains("###ST: too short"));
  EXPECT_TRUE(log.Contains("No session statistics: the history is empty"));
  EXPECT_FALSE(log.Contains("$$$_SEND_STATS_SESSIONS_$$$"));
  EXPECT_FALSE(log.Contains("FirebaseLogger: Submit firebase stats"));
}

TEST_F(StatisticsSenderTest, AClockSetBackAcrossMidnightAddsToTheEarlierDayWithoutOverwriting) {
  StartAt(engine::DateTime::FromCivil(2025, 12, 31, 23, 0));
  Wait(100);
  engine.SendPause(true);  // 31 December: [100]
  Wait(3600);
  engine.SendPause(false);  // 1 January, a new session
  Wait(50);
  engine.SendPause(true);  // 1 January: [50]
  // Moves the clock from 00:02:30 on 1 January to 23:02:30 on 31 December. The time away is then
  // negative, which is below the limit, so the session continues.
  clock->Advance(TimeSpan::FromHours(-1));
  engine.SendPause(false);  // back on 31 December: continues, far in the past
  Wait(10);
  engine.SendPause(true);  // too short: nothing recorded
  Wait(600);
  engine.SendPause(false);  // a new session on 31 December
  Wait(40);
  engine.SendPause(true);
  // The 40 is stored behind the 100 already there; starting again at number 0 would have replaced
  // it.
  EXPECT_EQ(Day(2025, 12, 31), (std::vector<float>{100, 40}));
  EXPECT_EQ(Day(2026, 1, 1), (std::vector<float>{50})) << "a new day starts at session 0";
}

TEST_F(StatisticsSenderTest, AnUnreadableHistoryIsKeptAsideAndStartsOver) {
  // The broken text must be in place before the sender starts, because that is when the history is
  // read.
  PlayerPrefsManager::SetString(StatisticsSender::kHistoryKey, "{\"days\":[{\"day\":");
  StartAt(engine::DateTime::FromCivil(2026, 3, 1, 10));
  Wait(30);
  engine.SendPause(true);
  EXPECT_EQ(Day(2026, 3, 1), std::vector<float>{30});
  // The text survives unchanged under a second key, since the first one now holds the new history.
  EXPECT_EQ(store->GetString(PlayerPrefsManager::StoredKey("_sdata_unreadable"), ""),
            "{\"days\":[{\"day\":");
}

}  // namespace
