/*
 * Declares the rewarded unit that answers the SDK's rewarded events and leaves the delivery of
 * results to RewardedAdUnit.
 */
#pragma once

#include "ads/RewardedAdUnit.h"
#include "ads/SdkSubscriptions.h"

namespace AdNetworks {

// A rewarded unit served by the ad SDK: displayed, then the reward, then hidden.
class MaxAdsRewardedAdUnit : public RewardedAdUnit {
 public:
  using RewardedAdUnit::RewardedAdUnit;
  using RewardedAdUnit::Show;

  void Initialize(bool consent, AdNetworksManager* caller) override;
  void Load() override;
  // With an empty identifier the request goes to the default unit of the same type, or is answered
  // with false.
  void Show(Result onRewardVideoWatched, bool isForced) override;
  void Dispose() override;

 protected:
  void _ShowAds() override;
  void _AdsNotShowedHandler() override;

 private:
  void AddListeners();
  void RemoveListeners() { _events.Clear(); }
  void OnRewardedAdDisplayedEvent(const std::string& id);
  void OnRewardedAdReceivedRewardEvent(const std::string& id);
  void OnRewardedAdFailedToDisplayEvent(const std::string& id, int code);
  void OnRewardedAdHiddenEvent(const std::string& id);

  // The handlers capture a raw this, so they must not outlive the unit.
  SdkSubscriptions _events;
};

}  // namespace AdNetworks
