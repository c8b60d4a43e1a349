#include "persistence/TimeCounter.h"

#include "persistence/PlayerPrefsManager.h"
#include "platform/engine/Engine.h"

namespace {

engine::DateTime UtcNow() {
  return engine::Engine::Current()->clock().UtcNow();
}

}  // namespace

TimeCounter::TimeCounter(std::string name) : _name(std::move(name)) {}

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
  SetIsTimerCounting(true);
  SetTimeStarts(UtcNow());
}

engine::TimeSpan TimeCounter::StopTimer() {
  if (!isTimerCounting()) return engine::TimeSpan::Zero();
  SetIsTimerCounting(false);
  const engine::DateTime now = UtcNow();
  const engine::TimeSpan span = now - timeStarts();
  SetTimeStarts(now);
  return span;
}
