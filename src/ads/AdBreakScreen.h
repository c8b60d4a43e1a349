#pragma once

#include <functional>
#include <optional>

#include "ads/AdsLoadingScreenTimings.h"

namespace AdNetworks {

class AdUnit;

// The screen that may stand in front of a full-screen ad: a countdown, then a bounded wait for
// the unit to be loaded. The units and the manager reach it only through this interface; while
// none is installed the units show their ads without it.
class AdBreakScreen {
 public:
  virtual ~AdBreakScreen() = default;

  // Runs onShow once the unit is loaded in time, else onFail.
  virtual void Show(AdUnit& unit, std::function<void()> onShow, std::function<void()> onFail) = 0;
  // Takes the screen down when a request is in progress.
  virtual void Hide() = 0;
  virtual void SetAdsBreak(bool isAdsBreak) = 0;
  // The timings of the next request; none restores the screen's own.
  virtual void SetTimings(std::optional<AdsLoadingScreenTimings> timings) = 0;

  // The installed screen, or null.
  static AdBreakScreen* Current() { return _current; }
  // Installs a screen (null removes it); its owner removes it before it goes.
  static void Set(AdBreakScreen* screen) { _current = screen; }
  // Hides the installed screen, if any.
  static void HideCurrent() {
    if (_current) _current->Hide();
  }

 private:
  static inline AdBreakScreen* _current = nullptr;
};

}  // namespace AdNetworks
