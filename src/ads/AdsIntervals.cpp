/*
 * Measures seconds since three UTC moments: the start of the game, the last full-screen ad's
 * closing and the first launch. The first two sit in static fields that CheckInit fills on first
 * use, so callers need no set-up call. The first launch comes from the prefs and is seeded with
 * the start of the game when no date can be read there.
 */
#include "ads/AdsIntervals.h"

#include <string>

#include "ads/AdNetworksHelper.h"
#include "ads/AdPrefs.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/engine/Time.h"
#include "platform/store/PrefsStore.h"

namespace AdNetworks {

namespace {

double SecondsSince(engine::DateTime then) {
  return (AdNetworksHelper::UtcNow() - then).TotalSeconds();
}

}  // namespace

void AdsIntervals::Initialize() {
  // Subtracting the game time makes the result independent of when the first call comes: at
  // 12:00:40 with 40 s of game time it is 12:00:00.
  _initTime = AdNetworksHelper::UtcNow() - engine::TimeSpan::FromSeconds(engine::Time::time());
  _lashShowTime = _initTime;
  isInitied = true;
}

void AdsIntervals::CheckInit() {
  if (!isInitied) Initialize();
}

void AdsIntervals::OnAdsWatch() {
  CheckInit();  // a later first read must not take this close back to the start of the game
  _lashShowTime = AdNetworksHelper::UtcNow();
}

engine::DateTime AdsIntervals::lastTimeShow() {
  CheckInit();
  return _lashShowTime;
}

double AdsIntervals::secondsAfterLastAds() {
  CheckInit();
  return SecondsSince(_lashShowTime);
}

double AdsIntervals::secondsAfterInit() {
  CheckInit();
  return SecondsSince(_initTime);
}

engine::DateTime AdsIntervals::firstLauncDate() {
  const std::optional<std::string> stored = AdPrefs::GetString(FIRST_LAUNCH_DATE_KEY);
  if (stored) {
    if (auto date = engine::DateTime::ParseIso8601(*stored)) return *date;
    // The setter below writes to the same key, so text that does not parse is handed over before
    // it is replaced.
    if (engine::PrefsStore* store = engine::PrefsStore::Current())
      UnreadablePrefs::Keep(*store, FIRST_LAUNCH_DATE_KEY, FIRST_LAUNCH_DATE_KEY,
                            "is not an ISO 8601 date");
  }
  CheckInit();
  setFirstLauncDate(_initTime);
  return _initTime;
}

void AdsIntervals::setFirstLauncDate(engine::DateTime date) {
  AdPrefs::SetString(FIRST_LAUNCH_DATE_KEY, date.ToIso8601());
}

double AdsIntervals::secondsAfterFirstLaunch() {
  return SecondsSince(firstLauncDate());
}

void AdsIntervals::Reset() {
  isInitied = false;
  _isShowedOnce = false;
}

}  // namespace AdNetworks
