#pragma once

#include <string_view>

#include "platform/engine/DateTime.h"

namespace AdNetworks {

// The clock of the interstitials' interval rule, kept in memory for one game: when the engine's
// game time was 0 (UTC), when the last full-screen ad was closed, and whether an interstitial
// has shown yet. The first read sets the two times; the first-launch date is stored.
class AdsIntervals {
 public:
  static constexpr std::string_view FIRST_LAUNCH_DATE_KEY = "FIRST_LAUNCH_DATE";

  // Init time = UTC now - the game time; the last ad = the init time.
  static void Initialize();
  static void CheckInit();
  // A full-screen ad (interstitial or rewarded) was closed now.
  static void OnAdsWatch();

  static engine::DateTime lastTimeShow();
  static double secondsAfterLastAds();
  static double secondsAfterInit();

  // The date of the first launch, stored as ISO 8601 text on first use (the init time).
  static engine::DateTime firstLauncDate();
  static void setFirstLauncDate(engine::DateTime date);
  static double secondsAfterFirstLaunch();

  // An interstitial was shown in this game: the regular delay applies from then on.
  static bool isShowedOnce() { return _isShowedOnce; }
  static void SetShowedOnce() { _isShowedOnce = true; }

  // A new game: the clock starts at the next read and no interstitial has shown.
  static void Reset();

 private:
  static inline bool isInitied = false;
  static inline bool _isShowedOnce = false;
  static inline engine::DateTime _initTime;
  static inline engine::DateTime _lashShowTime;
};

}  // namespace AdNetworks
