/*
 * Declares the banner unit that joins BannerAdUnit's life cycle to the SDK's banner calls and
 * events, with its own creation flag and subscriptions.
 */
#pragma once

#include "ads/BannerAdUnit.h"
#include "ads/SdkSubscriptions.h"
#include "platform/sdk/ads/AdSdk.h"

namespace AdNetworks {

// A banner unit served by the ad SDK.
class MaxAdsBannerUnit : public BannerAdUnit {
 public:
  using BannerAdUnit::BannerAdUnit;
  static constexpr int kBannerWidth = 320;

  void Initialize(bool consent, AdNetworksManager* caller) override;
  void Load() override;
  void Hide() override;
  void Dispose() override;

  // Worked out from adPosition at each call; any value but Top becomes the bottom centre.
  adsdk::BannerPosition position() const { return ConvertPosition(adPosition); }
  static adsdk::BannerPosition ConvertPosition(Position pos);

 protected:
  void _ShowAds() override;
  void _AdsNotShowedHandler() override;

 private:
  void _BannerDestroy();
  void _BannerCreate();
  void SubscribeEvents();
  void UnsubscribeEvents() { _events.Clear(); }
  void OnBannerAdLoadedEvent(const std::string& id);
  void OnBannerAdLoadFailedEvent(const std::string& id, int errorCode);
  void OnBannerAdClickedEvent(const std::string& id);

  bool isInitialized = false;
  // Set when creation is requested, which may be before the SDK has made the banner.
  bool _isBannerCreated = false;
  SdkSubscriptions _events;
};

}  // namespace AdNetworks
