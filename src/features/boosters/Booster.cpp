/*
 * Runs a timed advantage through cooldown, ready and active from two stored values, an end time in
 * UTC and a cooldown flag; ready is simply a cooldown whose end has passed. Initialize must come
 * first, since it builds the keys that the other methods read and write under. After that, Step
 * leads to CheckState, which compares the state with the one last observed, turns a finished
 * active period into a cooldown and raises OnStateChanged. Activate reaches the same check through
 * StartOrExtend.
 */
#include "features/boosters/Booster.h"

#include <algorithm>
#include <cmath>

#include "core/RemoteValues.h"
#include "core/ShownWorld.h"
#include "features/boosters/BoosterStore.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/PlayerPrefsManagerCached.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

DateTime UtcNow() {
  return engine::Engine::Current()->clock().UtcNow();
}

// The share of `duration` that `seconds` make, for a duration of 0: all once any is left.
double ShareOf(double seconds, double duration) {
  if (duration > 0) return seconds / duration;
  return seconds > 0 ? 1 : 0;
}

std::string SecondsText(double seconds) {
  return std::to_string(static_cast<long long>(std::llround(seconds))) + " s";
}

}  // namespace

Booster::Booster(BoosterType type, float value) {
  _type = type;
  _value = value;
}

void Booster::Initialize(const std::string& worldName) {
  _worldName = worldName;
  _key = "booster_" + worldName + "_" + BoosterTypeName(_type);
  _keyTime = BoosterStore::TimeKey(_key);
  _keyCount = BoosterStore::CountKey(_key);
  _keyCooldown = _key + "_isCooldown";
  _cooldownCell = nullptr;
  // The timer starts below zero by a growing offset, so boosters initialised together don't all
  // check in the same frame: with the offset at 0 the first waits 0.15 s, the next 0.1625 s.
  timer = -timerOffset;
  timerOffset += kTimerOffsetStep;
  BoosterStore::CheckBuyCounter(_key, _maxBuyCount);
  const std::optional<DateTime> stored = BoosterStore::ReadTimeNext(_key);
  // A missing end counts as now, so no time remains and the booster falls through to a fresh
  // cooldown.
  _timeEndCached = stored.value_or(UtcNow());
  _isTimeEndCached = true;
  if (TimeRemaining() > TimeSpan::Zero()) {
    BoundTimeNext();
    return;
  }
  // Must precede StartCooldown, which sets the flag and overwrites the end time that ActiveUntil
  // still has to report.
  if (stored && !isCooldown()) _lastActiveEnd = *stored;
  StartCooldown();
}

void Booster::Step(float deltaTime) {
  timer += deltaTime;
  if (timer <= kUpdateDelay) return;
  timer = 0;
  // A booster of a world not shown goes unchecked, yet its end is a clock time and keeps
  // approaching. If its active period ends meanwhile, the cooldown starts at the next check, not
  // at that end.
  if (!_worldName.empty() && _worldName == ShownWorld::Current().Name()) CheckState();
}

void Booster::CheckState() {
  if (_key.empty()) return;
  BoundTimeNext();
  if (Observe() == _observed) return;
  if (!isCooldown() && Progress() <= 0) {
    _lastActiveEnd = TimeNext();
    StartCooldown();
  }
  // Observed again because StartCooldown may have just changed the flags.
  _observed = Observe();
  OnStateChanged.Raise();
  if (!IsActive() && BuyCounter() > 0) SetBuyCounter(0);
}

void Booster::Activate() {
  if (IsActive()) {
    if (_isCanBuyMultipleTimes) StartOrExtend();
  } else {
    if (!IsReady()) return;
    StartOrExtend();
  }
  SetBuyCounter(BuyCounter() + 1);
}

int Booster::BuyCounter() const {
  return _key.empty() ? 0 : PlayerPrefsManager::GetInt(_keyCount, 0);
}

void Booster::SetBuyCounter(int value) {
  PlayerPrefsManager::SetInt(_keyCount, std::max(0, std::min(value, _maxBuyCount)));
}

bool Booster::isCooldown() const {
  if (!_cooldownCell)
    _cooldownCell = &PlayerPrefsManagerCached::BoolCell(_keyCooldown, TimeCooldown() > 0);
  return *_cooldownCell;
}

void Booster::SetIsCooldown(bool value) {
  PlayerPrefsManagerCached::SetBool(_keyCooldown, value);
}

bool Booster::IsReady() const {
  return !_key.empty() && isCooldown() && Progress() >= 1;
}

bool Booster::IsActive() const {
  if (_key.empty()) return false;
  return TimeNext() > UtcNow() && !isCooldown();
}

float Booster::TimeActive() const {
  return EffectiveDuration(timeActiveRemoteKey, timeActive, _TimeActive);
}

float Booster::TimeCooldown() const {
  return EffectiveDuration(timeCooldownRemoteKey, timeCooldown, _TimeCooldown);
}

float Booster::TimeMax() const {
  return timeMaxSeconds > 0 ? static_cast<float>(timeMaxSeconds) : TimeActive();
}

DateTime Booster::TimeNext() const {
  if (!_isTimeEndCached) {
    _timeEndCached = BoosterStore::ReadTimeNext(_key).value_or(UtcNow());
    _isTimeEndCached = true;
  }
  return _timeEndCached;
}

void Booster::SetTimeNext(DateTime value) {
  _timeEndCached = value;
  _isTimeEndCached = true;
  PlayerPrefsManager::SetDateTime(_keyTime, value);
  PlayerPrefsManager::Save();
}

TimeSpan Booster::TimeRemaining() const {
  return TimeNext() - UtcNow();
}

double Booster::SecondsRemaining() const {
  return std::nearbyint(TimeRemaining().TotalSeconds());
}

double Booster::TimeSeconds() const {
  return (isCooldown() ? TimeCooldown() : TimeActive()) - SecondsRemaining();
}

// With 45 s left, a cooldown of 180 s gives 1 - 45/180 = 0.75, and an active period with a cap of
// 60 s gives 45/60 = 0.75. The clamp covers an end already passed, where the remaining time is
// negative.
float Booster::Progress() const {
  const double remaining = TimeRemaining().TotalSeconds();
  const double progress =
      isCooldown() ? 1 - ShareOf(remaining, TimeCooldown()) : ShareOf(remaining, TimeMax());
  return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

DateTime Booster::ActiveUntil() const {
  return isCooldown() ? _lastActiveEnd : TimeNext();
}

Booster::Observed Booster::Observe() const {
  return {isCooldown(), IsReady(), IsActive()};
}

void Booster::StartCooldown() {
  SetIsCooldown(true);
  SetTimeNext(UtcNow() + TimeSpan::FromSeconds(TimeCooldown()));
}

// An extension adds a full period to the current end, but the result never lies beyond TimeMax
// from now: with 70 s left, a period of 60 s and a cap of 100 s, 130 becomes 100.
void Booster::StartOrExtend() {
  const TimeSpan span = TimeSpan::FromSeconds(std::nearbyint(TimeActive()));
  const DateTime now = UtcNow();
  const bool isExtended = IsActive();
  const DateTime cap = now + TimeSpan::FromSeconds(TimeMax());
  SetIsCooldown(false);
  SetTimeNext(std::min(isExtended ? TimeNext() + span : now + span, cap));
  CheckState();
}

void Booster::BoundTimeNext() {
  const double longest = isCooldown() ? TimeCooldown() : std::max(TimeActive(), TimeMax());
  const DateTime now = UtcNow();
  const double ahead = (TimeNext() - now).TotalSeconds();
  if (ahead <= longest) return;
  engine::Log::Warning("Booster " + _key + ": its end lies " + SecondsText(ahead) +
                       " ahead, longer than its period lasts (the clock was set back?); bounded "
                       "to " +
                       SecondsText(longest));
  // Has to run before SetTimeNext, which overwrites the stored end and saves.
  BoosterStore::KeepTimeNextAside(_key, "lies further ahead than its period lasts");
  SetTimeNext(now + TimeSpan::FromSeconds(longest));
}

// A negative cache means not settled yet. A remote value that is negative, infinite or not a
// number gives way to the field, so a remote -5 with a field of 60 yields 60; a negative field
// counts as 0.
float Booster::EffectiveDuration(const std::string& remoteKey, float field, float& cache) const {
  if (cache >= 0) return cache;
  const float value =
      remoteKey.empty() ? field : RemoteValues::Current().GetFloat(remoteKey, field);
  const bool isUsable = std::isfinite(value) && value >= 0;
  if (!isUsable)
    engine::Log::Warning("Booster " + _key + ": the remote value of \"" + remoteKey +
                         "\" is no duration; using " + SecondsText(field));
  const float duration = std::max(isUsable ? value : field, 0.f);
  // Read before the remote values arrived, it is not kept: the remote one applies once it is in.
  if (remoteKey.empty() || RemoteValues::Current().IsFetched()) cache = duration;
  return duration;
}
