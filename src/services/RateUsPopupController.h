#pragma once

#include <optional>
#include <string_view>

#include "kit/SingletonBase.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

// The rate-us flow's scene values.
struct RateUsPopupSettings {
  int _showAfterEventCounted = 0;  // the events needed, unless the remote value says otherwise
  int _secondsToNextShowing = 90;  // the delay after start, unless the remote value says otherwise
  bool _isSaveEventCountingBetweenSessions = false;  // the event count survives a relaunch
  bool _isTriggerOnStart = false;  // one check 3 s after the first start in the process
  bool _isDebug = true;            // the player's percent is 0, never drawn or stored
  bool _isLog = true;
};

// Decides when to ask the player for a store review: once the remotely set delay after start has
// passed, enough events were counted and the player's drawn percent lies within the remote share,
// it starts the in-app review flow, once per installation.
class RateUsPopupController : public SingletonMono<RateUsPopupController>,
                              public RateUsPopupSettings {
 public:
  static constexpr const char* FB_USER_SHOW_PERCENTAGE = "rate_review_show_percentage";
  static constexpr const char* FB_SHOW_AFTER_EVENTS_COUNTED = "rate_review_matches_required";
  static constexpr const char* FB_SHOW_AFTER_TIME_SECONDS = "rate_review_delay";
  static constexpr const char* USER_RATEUS_POPUP_PERCENT_KEY = "RATE_US_PERCENT";
  static constexpr const char* kEventsCounterKey = "RateUsEventsCounter";
  static constexpr const char* kAlreadyRatedKey = "rateReview_alreadyRated";

  // Raised when the review is about to be requested.
  engine::Event<> onDialogShow;
  // Asking is allowed only after this moment (UTC).
  engine::DateTime nextTimeShow;

  // Counts an event if asked, then requests the review when every condition holds: at once
  // (delay <= 0.0001) or after `delay` seconds of game time.
  void ShowReviewCheck(bool isAddEvent, float delay);
  // Requests the review without conditions.
  void ShowReviewNow();

  int showAfterEventsCounted() const;
  int showAfterSeconds() const;
  int EventsCounter() const;
  void SetEventsCounter(int value);
  static bool isAlreadyRated();
  int _userRateUsPercent();
  void SetUserRateUsPercent(int value);
  bool _isDialogReady();
  bool _isAllowedShowByTime() const;
  bool _isEnabledByExperiment();

  void Start() override;

 private:
  void _FbaseSetDefaults();
  void _ResetTimeToNextDialogShow();
  void OnFbaseUpdated();
  engine::Routine TriggeringOnStart();
  void CountEvent();
  void Log(std::string_view line) const;

  static inline bool _isTriggeredOnStart = false;
  int _eventsCounter = 0;
  engine::DateTime _timeStart;
  engine::Subscription _fbaseUpdated;
};
