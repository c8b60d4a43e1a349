/*
 * Passes the debug flag, initialisation and disposal on to the three groups of units, so that one
 * call here reaches banners, interstitials and rewarded units alike.
 */
#include "ads/AdsSettings.h"

namespace AdNetworks {

AdsSettings::AdsSettings(const AdsSettingsData& data)
    : _bannerUnits(data.bannerUnits),
      _interstitialUnits(data.interstitialUnits),
      _rewardedVideoUnits(data.rewardedVideoUnits) {
  // Goes through the setter because the groups just built have to receive the flag too, not only
  // _isDebug.
  setNotReadyDebug(data.isDebug);
}

void AdsSettings::setNotReadyDebug(bool value) {
  _isDebug = value;
  _bannerUnits.setNotReadyDebug(value);
  _interstitialUnits.setNotReadyDebug(value);
  _rewardedVideoUnits.setNotReadyDebug(value);
}

void AdsSettings::Initialize(bool consent, AdNetworksManager* caller) {
  _bannerUnits.Initialize(consent, caller);
  _interstitialUnits.Initialize(consent, caller);
  _rewardedVideoUnits.Initialize(consent, caller);
}

void AdsSettings::Dispose() {
  _bannerUnits.Dispose();
  _interstitialUnits.Dispose();
  _rewardedVideoUnits.Dispose();
}

}  // namespace AdNetworks
