/*
 * Measures the time between StartTimer and StopTimer with only the name kept in memory, so a new
 * object of the same name carries on the same count. The constructor records the first run when it
 * can. StartTimer stores the flag and the start; StopTimer clears the flag, takes the span from
 * ElapsedTo and stores a new start. ElapsedTo checks the start against the first run.
 */
#include "persistence/TimeCounter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

constexpr const char* kStopwatchPrefix = "timeCounter_";

engine::DateTime UtcNow() {
  return engine::Engine::Current()->clock().UtcNow();
}

}  // namespace

TimeCounter::TimeCounter(std::string name) : _name(std::move(name)) {
  RecordFirstRun();
}

engine::DateTime TimeCounter::UnknownFirstRun() {
  return engine::DateTime::FromCivil(2020, 1, 1);
}

engine::DateTime TimeCounter::FirstRun() {
  return PlayerPrefsManager::GetDateTime(kFirstRunKey, UnknownFirstRun());
}

bool TimeCounter::IsFirstRunKnown() {
  return PlayerPrefsManager::HasKey(PlayerPrefsManager::DateTimeKey(kFirstRunKey));
}

void TimeCounter::RecordFirstRun() {
  // With stopwatches stored but no first run, nothing is written and FirstRun answers 2020-01-01.
  // Recording now instead could put the first run after starts already stored, and ElapsedTo would
  // refuse them.
  if (IsFirstRunKnown() || IsAnyStopwatchStored()) return;
  PlayerPrefsManager::SetDateTime(kFirstRunKey, UtcNow());
}

bool TimeCounter::IsAnyStopwatchStored() {
  const engine::PrefsStore* store = PlayerPrefsManager::Store();
  if (!store) return false;
  // Entries hold store keys, so the prefix is brought to that form before comparing.
  const std::string prefix = PlayerPrefsManager::StoredKey(kStopwatchPrefix);
  const std::vector<engine::PrefsEntry> entries = store->Entries();
  return std::any_of(entries.begin(), entries.end(),
                     [&](const engine::PrefsEntry& e) { return e.key.starts_with(prefix); });
}

bool TimeCounter::isTimerCounting() const {
  return PlayerPrefsManager::GetBool(CountingKey(), false);
}

void TimeCounter::SetIsTimerCounting(bool counting) {
  PlayerPrefsManager::SetBool(CountingKey(), counting);
}

engine::DateTime TimeCounter::timeStarts() const {
  return PlayerPrefsManager::GetDateTime(StartKey());
}

void TimeCounter::SetTimeStarts(engine::DateTime value) {
  PlayerPrefsManager::SetDateTime(StartKey(), value);
}

void TimeCounter::StartTimer() {
  const engine::DateTime now = UtcNow();
  SetIsTimerCounting(true);
  SetTimeStarts(now);
  // With a first run of 10 May and a clock at 8 May, the start just stored would lie before the
  // first run and StopTimer would give zero; hence the move to 8 May.
  if (now < FirstRun() && now != engine::DateTime::MinValue()) {
    engine::Log::Info(
        "### [TimeCounter]: the clock stands before the first run on this data "
        "folder; the first run moves back to " +
        now.ToIso8601());
    PlayerPrefsManager::SetDateTime(kFirstRunKey, now);
  }
}

engine::TimeSpan TimeCounter::StopTimer() {
  if (!isTimerCounting()) return engine::TimeSpan::Zero();
  SetIsTimerCounting(false);
  const engine::DateTime now = UtcNow();
  const engine::TimeSpan span = ElapsedTo(now);
  // Written only after ElapsedTo has read the old start, and had it copied aside if need be;
  // written earlier, the span would come out as zero.
  SetTimeStarts(now);
  return span;
}

engine::TimeSpan TimeCounter::ElapsedTo(engine::DateTime now) const {
  const engine::DateTime start = timeStarts();
  const engine::DateTime firstRun = FirstRun();
  if (start < firstRun) {
    KeepStartAside(start, firstRun);
    return engine::TimeSpan::Zero();
  }
  if (now == engine::DateTime::MaxValue()) {
    engine::Log::Warning("### [TimeCounter]: \"" + _name +
                         "\" stops with the clock at the end of the calendar; no time away counts");
    return engine::TimeSpan::Zero();
  }
  return now - start;
}

void TimeCounter::KeepStartAside(engine::DateTime start, engine::DateTime firstRun) const {
  engine::PrefsStore* store = PlayerPrefsManager::Store();
  if (!store) return;
  const std::string key = PlayerPrefsManager::DateTimeKey(StartKey());
  // Both texts leave a bracket open, which the reason passed to Keep closes.
  const std::string before = IsFirstRunKnown()
                                 ? "the first run on this data folder (" + firstRun.ToIso8601()
                                 : "any run the game can have had (" + firstRun.ToIso8601();
  UnreadablePrefs::Keep(
      *store, PlayerPrefsManager::StoredKey(key), key,
      "(" + start.ToIso8601() + ") lies before " + before + "); no time away counts");
}
