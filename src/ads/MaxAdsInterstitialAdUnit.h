#pragma once

#include "ads/InterstitialAdUnit.h"
#include "ads/SdkSubscriptions.h"

namespace AdNetworks {

// An interstitial unit served by the ad SDK.
class MaxAdsInterstitialAdUnit : public InterstitialAdUnit {
 public:
  using InterstitialAdUnit::InterstitialAdUnit;

  void Initialize(bool consent, AdNetworksManager* caller) override;
  void Load() override;
  void Dispose() override;

  float tstamp = 0;  // game time of the last show request to the SDK

 protected:
  void _ShowAds() override;
  void _AdsNotShowedHandler() override { Log("not showed!"); }

 private:
  void SubscribeEvents();
  void UnsubscribeEvents() { _events.Clear(); }
  void OnInterstitialHidden(const std::string& adUnitId);

  SdkSubscriptions _events;
};

}  // namespace AdNetworks
