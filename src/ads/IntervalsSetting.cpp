/*
 * Picks the delay in force and compares it with the clock in AdsIntervals. The shown flag is kept
 * there too, shared by all instances, so one unit's first ad moves the others to the regular delay
 * as well.
 */
#include "ads/IntervalsSetting.h"

#include "ads/AdNetworksManager.h"
#include "ads/AdText.h"
#include "ads/AdsIntervals.h"

namespace AdNetworks {

// The data base is initialised before the two members, which read their arguments from it.
IntervalsSetting::IntervalsSetting(const IntervalsSettingData& data)
    : IntervalsSettingData(data),
      _intervalNormal(KEY_REMOTE_INTER_DELAY, isRemote, remoteKeyCustom, delayBetweenAds),
      _intervalFirst(KEY_REMOTE_INTER_DELAY_FIRST, isRemoteFirst, remoteKeyFirstCustom,
                     delayFirst) {}

bool IntervalsSetting::isShowedOnce() {
  return AdsIntervals::isShowedOnce();
}

float IntervalsSetting::DelayCurrent() const {
  const float regular = _intervalNormal.Delay();
  if (isShowedOnce()) return regular;
  const float first = _intervalFirst.Delay();
  // Zero is a real delay that lets the first ad through at once; only a negative value falls back.
  if (first < 0) {
    AdNetworksManager::Log("delay1+ " + NumberText(regular));
    return regular;
  }
  AdNetworksManager::Log("delay0 " + NumberText(first));
  return first;
}

bool IntervalsSetting::isAllowedToShow() const {
  const double delay = DelayCurrent();
  // With a delay of 30, a game 50 s old whose last ad closed 20 s ago is refused, and allowed 10 s
  // later.
  return AdsIntervals::secondsAfterLastAds() >= delay && AdsIntervals::secondsAfterInit() >= delay;
}

void IntervalsSetting::SetAdsShowed() {
  AdNetworksManager::Log("###### SET ADS SHOWED");
  AdsIntervals::SetShowedOnce();
}

}  // namespace AdNetworks
