/*
 * Turns start, pause and focus callbacks into sessions. They meet in SetActive, which measures the
 * time since the reference stored under kLastTimeKey. On entering, that time decides between
 * continuing the session and StartNewSession; on leaving, it is the length put in the history,
 * which is then saved and reported by LogTest. The history is loaded on first use through data(),
 * while the session number and its day live in the preferences. The static Submit methods need
 * none of this state and go straight to FirebaseLogger.
 */
#include "services/StatisticsSender.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

constexpr double kTooShortSeconds = 0.01;

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// At least two digits before the point, two after.
std::string TwoAndTwo(double value) {
  // The sign is added apart so that it does not use up the padded width: 3.456 gives "03.46" and
  // -3.456 gives "-03.46".
  return (value < 0 ? "-" : "") + Format("%05.2f", std::fabs(value));
}

std::string OneDecimal(double value) {
  return Format("%.1f", value);
}

}  // namespace

void StatisticsSender::Log(const std::string& msg) {
  engine::Log::Info("###ST: " + msg);
}

engine::DateTime StatisticsSender::UtcNow() const {
  engine::Engine* e = engine::Engine::Current();
  // The engine's clock is used when an engine is running, otherwise the system's.
  const engine::DateTime now = e ? e->clock().UtcNow() : engine::DateTime::SystemUtcNow();
  return now + engine::TimeSpan::FromHours(24.0 * adddays);
}

int StatisticsSender::DayNow() const {
  // Ticks are rebased to the Unix epoch and cut to whole seconds for localtime_r, so the day
  // changes at local midnight, not at UTC midnight.
  const int64_t ticks = UtcNow().Ticks() - engine::DateTime::kUnixEpochTicks;
  const std::time_t seconds = static_cast<std::time_t>(ticks / engine::TimeSpan::kTicksPerSecond);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_yday from 0. 1 February 2022 has tm_yday 31, so its number is
  // 32 + 365 = 397.
  return DayNumber(local.tm_year + 1900, local.tm_yday + 1);
}

int StatisticsSender::SessionCounter() const {
  return PlayerPrefsManager::GetInt(kCounterKey, 0);
}

void StatisticsSender::Start() {
  // With the state cleared, the call below cannot return early as a repeat.
  _sessionState = false;
  SetActive(true);
}

double StatisticsSender::SetTimeCurrent() {
  const engine::DateTime now = UtcNow();
  // The old time is read before it is overwritten. With none stored, `now` stands in and the
  // result is 0, so a first launch takes the continue branch in SetActive.
  const engine::DateTime last = PlayerPrefsManager::GetDateTime(kLastTimeKey, now);
  PlayerPrefsManager::SetDateTime(kLastTimeKey, now);
  PlayerPrefsManager::Save();
  return (now - last).TotalSeconds();
}

void StatisticsSender::SetActive(bool isActive) {
  // Pause and focus can both report the same change. Handling it twice would move the reference
  // time again and, on leaving, report the session a second time.
  if (isActive == _sessionState) return;
  _sessionState = isActive;
  const double delay = SetTimeCurrent();
  if (isActive) {
    Log("Delay: " + TwoAndTwo(delay));
    // An absence of exactly 120 s still continues the session.
    if (delay > TIME_SAME_SESSION_THRESHOLD_SECONDS) {
      StartNewSession();
      return;
    }
    // The first launch continues session 0 of today: its day is kept, so that a new session on
    // a later day starts that day at 0 instead of leaving a session of no length before it.
    if (!PlayerPrefsManager::HasKey(kDayKey)) PlayerPrefsManager::SetInt(kDayKey, DayNow());
    // Back to the moment the app was left: the absence counts in the session.
    PlayerPrefsManager::SetDateTime(kLastTimeKey, UtcNow() - engine::TimeSpan::FromSeconds(delay));
    PlayerPrefsManager::Save();
    Log("Continue session " + std::to_string(SessionCounter()) + " with time " +
        Format("%g", delay / 60) + " mins");
    return;
  }
  Log("Session END " + std::to_string(SessionCounter()) + " length: " + TwoAndTwo(delay / 60) +
      " mins");
  // The length goes in before Save and LogTest, so both the stored text and the reported figures
  // include it. LogTest gets the unrounded delay, even when SetLength refused it as too short.
  SetLength(DayNow(), SessionCounter(), delay);
  Save();
  LogTest(delay);
}

// The next number of the day. A day other than the last session's starts after the sessions it
// already holds (none for a new day), so a clock set back to a day played before adds to it
// instead of overwriting its sessions.
void StatisticsSender::StartNewSession() {
  const int today = DayNow();
  // If the last session today was number 4, the next is 5. On a day with no sessions it is 0, and
  // on an earlier day that already holds 3 it is 3. A missing day key counts as today.
  const int number = PlayerPrefsManager::GetInt(kDayKey, today) == today
                         ? SessionCounter() + 1
                         : data().GetCountSessionsDay(today);
  PlayerPrefsManager::SetInt(kCounterKey, number);
  PlayerPrefsManager::SetInt(kDayKey, today);
  Log("New session started " + std::to_string(number));
}

void StatisticsSender::SetLength(int day, int id, double length) {
  // Rounding comes first, so the limit refuses whatever rounds to 0 or below: 0.4 s is dropped and
  // 0.6 s is kept as 1. A negative length, from a clock set back, is dropped too.
  const double rounded = std::nearbyint(length);
  if (rounded < kTooShortSeconds) {
    Log("too short");
    return;
  }
  data().SetLength(day, id, static_cast<float>(rounded));
}

SessionsData& StatisticsSender::data() {
  if (!_isDataSet) Load();
  return _data;
}

void StatisticsSender::Load() {
  // Set before reading, so an empty or unreadable text also counts as loaded and is not read again
  // on each call.
  _isDataSet = true;
  const std::string text = PlayerPrefsManager::GetString(kHistoryKey);
  if (text.empty()) return;
  Log("Load " + text);
  if (std::optional<SessionsData> loaded = SessionsData::FromJson(text)) {
    _data = std::move(*loaded);
    return;
  }
  // The next Save overwrites kHistoryKey, so the unreadable text is handed over here first.
  if (engine::PrefsStore* store = PlayerPrefsManager::Store())
    UnreadablePrefs::Keep(*store, PlayerPrefsManager::StoredKey(kHistoryKey), kHistoryKey,
                          "is not a session history");
}

void StatisticsSender::Save() {
  // Going through data() loads the stored history first, so a save cannot replace it with an empty
  // one.
  const std::string json = data().ToJson();
  Log("Save " + json);
  PlayerPrefsManager::SetString(kHistoryKey, json);
  PlayerPrefsManager::Save();
}

void StatisticsSender::LogTest(double lastLength) {
  const SessionsData& h = data();
  // The figures below need at least one day, since GetSessionsPerDayAvg divides by the number of
  // days.
  if (h.days.empty()) {
    Log("No session statistics: the history is empty (every session so far was too short)");
    return;
  }
  const int today = DayNow();
  const StatsEntries stats{{"last_session_duration", OneDecimal(lastLength)},
                           {"last_sessions_count", std::to_string(h.GetCountSessionsDay(today))},
                           {"sessions_duration_avg_today", OneDecimal(h.GetAvgDay(today))},
                           {"sessions_duration_avg_all", OneDecimal(h.GetAvgAll())},
                           {"sessions_per_day_avg", OneDecimal(h.GetSessionsPerDayAvg())},
                           {"days_since_first", std::to_string(h.GetDaysSinceFirst())},
                           {"days_playing", std::to_string(h.GetCountDays())},
                           {"days_skipped", std::to_string(h.GetDaysSkipped())},
                           {"last3_avg_session_duration", OneDecimal(h.GetAvgLast(today, 3))},
                           {"last3_total_playtime", OneDecimal(h.GetTotalLast(today, 3))},
                           {"last3_days_skipped", OneDecimal(h.GetdDaysSkippedLast(today, 3))}};
  std::string text = "$$$_SEND_STATS_SESSIONS_$$$\n";
  for (const auto& [name, value] : stats) text += name + ": " + value + "\n";
  Log(text);
  FirebaseLogger::SubmitCustomStats(stats, "SessionStatistics");
}

void StatisticsSender::SubmitTutorialStepReached(int step) {
  Log("Tutor step " + std::to_string(step));
  FirebaseLogger::SubmitCustomStats({{"tutorial_step_reached", std::to_string(step)}},
                                    "Statistics");
}

void StatisticsSender::SubmitTutorialSkip() {
  FirebaseLogger::SubmitCustomStats({{"tutorial_skip", ""}}, "Statistics");
}

void StatisticsSender::SubmitLevelReached(int level) {
  FirebaseLogger::SubmitCustomStats({{"level_reached", std::to_string(level)}}, "Statistics");
}

void StatisticsSender::SubmitCustom(const std::string& key, const std::string& value) {
  // Naming the list type selects the other overload, so a single pair is logged and sent the same
  // way as a list.
  SubmitCustom(StatsEntries{{key, value}});
}

void StatisticsSender::SubmitCustom(const StatsEntries& data) {
  std::string entries;
  for (const auto& [key, value] : data) entries += key + "=" + value + " ";
  Log("Submit custom " + std::to_string(data.size()) + " | " + entries);
  FirebaseLogger::SubmitCustomStats(data, "Statistics");
}
