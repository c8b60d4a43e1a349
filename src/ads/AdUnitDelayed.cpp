/*
 * Puts the ad-break screen, when there is one, between a show request and the ad; otherwise the
 * base class handles the request. The screen gets two callbacks, one that shows the ad and one
 * that reports it as not shown.
 */
#include "ads/AdUnitDelayed.h"

#include "ads/AdBreakScreen.h"
#include "ads/AdsIntervals.h"

namespace AdNetworks {

std::optional<AdsLoadingScreenTimings> AdUnitDelayed::adsBreakingTimingsCurrent() const {
  if (!_isAdsBreakCustomTimings) return std::nullopt;
  return _adsBreakTimings;
}

void AdUnitDelayed::Show(bool isForced) {
  AdBreakScreen* screen = AdBreakScreen::Current();
  if (!screen) {
    AdUnit::Show(isForced);
    return;
  }
  if (!isForced && !IsLoaded()) {
    Log("Can't show with spinner (not loaded)");
    _AdsNotShowedHandler();
    return;
  }
  Log("Show with spinner...");
  std::weak_ptr<AdUnit> self = weak_from_this();
  screen->Show(
      *this,
      [self] {
        auto unit = std::static_pointer_cast<AdUnitDelayed>(self.lock());
        if (!unit) return;
        unit->Log("SHOW AFTER spinner");
        // The base Show is bypassed on this path, so the status, and with it the show count, is
        // set here.
        unit->SetLoadStatus(LoadStatus::showing);
        unit->_ShowAds();
      },
      [self] {
        auto unit = std::static_pointer_cast<AdUnitDelayed>(self.lock());
        if (!unit) return;
        unit->Log("Can't show AFTER spinner");
        unit->_AdsNotShowedHandler();
      });
}

void AdUnitDelayed::_OnClosed() {
  Log("_Closed! (add cooldown) HideSpinner");
  AdBreakScreen::HideCurrent();
  // Recorded before the base class raises OnClosed and reloads.
  AdsIntervals::OnAdsWatch();
  AdUnit::_OnClosed();
}

}  // namespace AdNetworks
