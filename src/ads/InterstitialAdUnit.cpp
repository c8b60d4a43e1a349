/*
 * Paces a full-screen ad and carries its closing back to the caller. Show checks the interval
 * rule, stores the callback and starts the ad, or hands the request to the default unit when its
 * own identifier is not valid. Closing is queued on the main thread dispatcher, where the callback
 * runs before the next ad is loaded.
 */
#include "ads/InterstitialAdUnit.h"

#include "ads/AdNetworksManager.h"
#include "kit/TessalyMainThreadDispatcher.h"

namespace AdNetworks {

InterstitialAdUnit::InterstitialAdUnit(const InterstitialAdUnitSettings& settings)
    : AdUnitDelayed(settings) {
  if (settings.intervals) intervals = std::make_shared<IntervalsSetting>(*settings.intervals);
}

void InterstitialAdUnit::Initialize(bool consent, AdNetworksManager* caller) {
  _unitType = AdUnitType::interstitial;
  AdUnitDelayed::Initialize(consent, caller);
}

void InterstitialAdUnit::Show(Action onClosed, bool isForced, bool isSkipTimerCheck) {
  Action callback;
  if (isSkipTimerCheck) {
    _isSkipTimeCheck = true;
    callback = std::move(onClosed);
  } else {
    const bool allowed = IsShowAllowed();
    // Marks the rule of the unit that was asked, even if the default unit shows the ad. The weak
    // reference keeps a waiting callback from holding the unit alive.
    callback = [self = weak_from_this(), onClosed = std::move(onClosed)] {
      if (onClosed) onClosed();
      if (auto unit = std::static_pointer_cast<InterstitialAdUnit>(self.lock()))
        unit->SetAdsShowed();
    };
    _isSkipTimeCheck = false;
    if (!allowed) {
      Log("Showing NOT ALLOWED BY INTERVALS");
      return;
    }
  }
  if (!isIdentifierValid()) {
    Log("(default_identifier) intervals is OK - show default ads");
    auto* fallback = static_cast<InterstitialAdUnit*>(GetDefaultUnitSameType());
    // The rule was checked or waived above, so the default unit skips its own. The comparison with
    // this stops a default unit without a valid identifier from calling itself endlessly.
    if (fallback && fallback != this) fallback->Show(std::move(callback), isForced, true);
    return;
  }
  _onClosedCurrent = std::move(callback);
  AdUnitDelayed::Show(isForced);
}

void InterstitialAdUnit::_OnAdsShowTrigger() {
  AdUnitDelayed::_OnAdsShowTrigger();
  if (!_isSkipTimeCheck) SetAdsShowed();
}

void InterstitialAdUnit::_OnClosed() {
  TessalyMainThreadDispatcher* dispatcher = mainThreadDispatcher();
  if (!dispatcher) {
    Log("Closed without a manager");
    return;
  }
  dispatcher->Enqueue([self = weak_from_this()] {
    auto unit = std::static_pointer_cast<InterstitialAdUnit>(self.lock());
    // The unit may be gone by the time the queue runs.
    if (!unit) return;
    unit->AdUnitDelayed::_OnClosed();
    // Emptied before the call, so a callback that shows this unit again does not lose the new
    // callback it stores.
    Action callback = std::exchange(unit->_onClosedCurrent, Action{});
    if (callback) callback();
    unit->Load();
  });
}

void InterstitialAdUnit::OnShowFailed() {
  // An ad that failed to show will not close, so its callback is dropped here and cannot run for a
  // later one.
  _onClosedCurrent = Action{};
  AdUnitDelayed::OnShowFailed();
}

}  // namespace AdNetworks
