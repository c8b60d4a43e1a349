#include "services/RateUsPopupController.h"

#include <optional>
#include <string>

#include "kit/Coroutines.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/store/PrefsStore.h"
#include "services/FirebaseRemoteConfigController.h"
#include "services/InappReviewsController.h"

namespace {

constexpr float kStartTriggerSeconds = 3;
constexpr float kImmediateDelay = 0.0001f;

engine::DateTime UtcNow() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->clock().UtcNow() : engine::DateTime::SystemUtcNow();
}

std::string Text(bool value) {
  return value ? "True" : "False";
}

// An int kept directly in the store (these keys have no prefix); a value of another kind is kept
// aside and reads as missing.
std::optional<int> StoredInt(std::string_view key) {
  engine::PrefsStore* store = engine::PrefsStore::Current();
  const std::optional<engine::PrefsValue> value = store ? store->GetValue(key) : std::nullopt;
  if (!value) return std::nullopt;
  if (const int* stored = std::get_if<int>(&*value)) return *stored;
  UnreadablePrefs::Keep(*store, key, key, UnreadablePrefs::WrongKind(*value, "int"));
  return std::nullopt;
}

void StoreInt(std::string_view key, int value) {
  if (engine::PrefsStore* store = engine::PrefsStore::Current()) {
    StoredInt(key);  // an unreadable value is kept aside before it is overwritten
    store->SetInt(key, value);
  }
}

int RemoteInt(const char* key, int defValue) {
  const FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
  return remote ? remote->GetValue<int>(key, defValue) : defValue;
}

}  // namespace

void RateUsPopupController::Start() {
  _timeStart = UtcNow();
  _FbaseSetDefaults();
  _ResetTimeToNextDialogShow();
  if (FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::instance())
    _fbaseUpdated = remote->onUpdated.Listen([this] { OnFbaseUpdated(); });
  _timeStart = UtcNow();
  if (_isTriggerOnStart && !_isTriggeredOnStart) {
    _isTriggeredOnStart = true;
    StartCoroutine(TriggeringOnStart());
  }
}

void RateUsPopupController::_FbaseSetDefaults() {
  Log(" Set Fbase Dafaults...");
  FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::instance();
  if (!remote) return;
  remote->AddDefault(FB_USER_SHOW_PERCENTAGE, "100");
  remote->AddDefault(FB_SHOW_AFTER_EVENTS_COUNTED, std::to_string(_showAfterEventCounted));
  remote->AddDefault(FB_SHOW_AFTER_TIME_SECONDS, std::to_string(_secondsToNextShowing));
}

void RateUsPopupController::_ResetTimeToNextDialogShow() {
  nextTimeShow = UtcNow() + engine::TimeSpan::FromSeconds(showAfterSeconds());
  Log("Next show allowed at: " + nextTimeShow.ToIso8601());
}

void RateUsPopupController::OnFbaseUpdated() {
  Log("OnFbaseUpdated");
  _fbaseUpdated.Reset();
  const int seconds = showAfterSeconds();
  nextTimeShow = _timeStart + engine::TimeSpan::FromSeconds(seconds);
  Log("Set NextTimeShow " + nextTimeShow.ToIso8601() + " |  delay " + std::to_string(seconds));
}

engine::Routine RateUsPopupController::TriggeringOnStart() {
  Log("Trigger OnStart after 3s...");
  co_yield engine::WaitForSecondsRealtime{kStartTriggerSeconds};
  Log("Trigger OnStart now.");
  ShowReviewCheck(true, 0);
}

int RateUsPopupController::showAfterEventsCounted() const {
  return RemoteInt(FB_SHOW_AFTER_EVENTS_COUNTED, 0);
}

int RateUsPopupController::showAfterSeconds() const {
  return RemoteInt(FB_SHOW_AFTER_TIME_SECONDS, 0);
}

int RateUsPopupController::EventsCounter() const {
  if (!_isSaveEventCountingBetweenSessions) return _eventsCounter;
  return StoredInt(kEventsCounterKey).value_or(0);
}

void RateUsPopupController::SetEventsCounter(int value) {
  if (_isSaveEventCountingBetweenSessions)
    StoreInt(kEventsCounterKey, value);
  else
    _eventsCounter = value;
  Log("Set " + std::to_string(value) + " events");
}

bool RateUsPopupController::isAlreadyRated() {
  return StoredInt(kAlreadyRatedKey) == 1;
}

int RateUsPopupController::_userRateUsPercent() {
  if (const std::optional<int> stored = StoredInt(USER_RATEUS_POPUP_PERCENT_KEY)) return *stored;
  if (_isDebug) return 0;
  const int percent = engine::Random::Range(1, 100);
  StoreInt(USER_RATEUS_POPUP_PERCENT_KEY, percent);
  Log("User RateUs percent is " + std::to_string(percent));
  return percent;
}

void RateUsPopupController::SetUserRateUsPercent(int value) {
  Log("User RateUs percent is changed");
  StoreInt(USER_RATEUS_POPUP_PERCENT_KEY, value);
}

bool RateUsPopupController::_isEnabledByExperiment() {
  const int share = RemoteInt(FB_USER_SHOW_PERCENTAGE, 0);
  Log("firebase percent is " + std::to_string(share));
  return share >= _userRateUsPercent();
}

bool RateUsPopupController::_isAllowedShowByTime() const {
  return UtcNow() > nextTimeShow;
}

bool RateUsPopupController::_isDialogReady() {
  const bool byTime = _isAllowedShowByTime();
  const int count = EventsCounter(), required = showAfterEventsCounted();
  const bool ready = byTime && count >= required;
  if (ready) {
    Log("Dialog ready! (" + std::to_string(count) + "/" + std::to_string(required));
  } else {
    Log("Dialog not ready. Time: " + Text(byTime) + " (now: " + UtcNow().ToIso8601() +
        " next show: " + nextTimeShow.ToIso8601() + "delay " + std::to_string(showAfterSeconds()) +
        "  events: " + std::to_string(count) + "/" + std::to_string(_showAfterEventCounted));
  }
  return ready;
}

void RateUsPopupController::CountEvent() {
  const int count = EventsCounter() + 1;
  if (_isSaveEventCountingBetweenSessions)
    StoreInt(kEventsCounterKey, count);
  else
    _eventsCounter = count;
  Log("counted " + std::to_string(count) + " events");
}

void RateUsPopupController::ShowReviewCheck(bool isAddEvent, float delay) {
  if (isAddEvent) CountEvent();
  if (isAlreadyRated()) {
    Log("Already rated");
    return;
  }
  const bool enabled = _isEnabledByExperiment();
  const bool ready = _isDialogReady();
  Log(Text(enabled) + " " + Text(ready));
  if (!enabled || !ready) return;
  if (delay <= kImmediateDelay) {
    ShowReviewNow();
    return;
  }
  Coroutines::ActionDelayed(
      [self = engine::Ref<RateUsPopupController>(this)] {
        if (self) self->ShowReviewNow();
      },
      delay);
}

void RateUsPopupController::ShowReviewNow() {
  onDialogShow.Raise();
  _ResetTimeToNextDialogShow();
  StoreInt(kAlreadyRatedKey, 1);
  Log("Show Review");
  InappReviewsController::Show();
}

void RateUsPopupController::Log(std::string_view line) const {
  if (_isLog) engine::Log::Info("### [RateUsPopup]: " + std::string(line));
}
