/*
 * Serves a rewarded video through the ad SDK and reports to the caller whether the reward was
 * earned. The displayed event clears _isRewarded, the reward event sets it, and the hidden event
 * passes it on through InvokeAndClear before closing the unit. A video that fails to display ends
 * either in the error callback, when one is set, or in a result of false. A unit without an
 * identifier adds no listeners and leaves its shows to the default unit.
 */
#include "ads/MaxAdsRewardedAdUnit.h"

#include "ads/AdNetworksHelper.h"
#include "ads/AdNetworksManager.h"
#include "ads/AdText.h"
#include "ads/Placements.h"
#include "platform/sdk/ads/AdSdk.h"

namespace AdNetworks {

void MaxAdsRewardedAdUnit::Initialize(bool consent, AdNetworksManager* caller) {
  _unitName = "rewarded";
  RewardedAdUnit::Initialize(consent, caller);
  if (identifier.empty()) {
    Log("No identifier - skip");
    return;
  }
  AddListeners();
}

void MaxAdsRewardedAdUnit::Load() {
  if (!isCanLoad()) return;
  adsdk::AdSdk::Instance().LoadRewardedAd(identifier);
  AdUnit::Load();
  if (AdNetworksHelper* h = helper())
    h->ActionDelayedMaxDepends([id = identifier] { adsdk::AdSdk::Instance().LoadRewardedAd(id); });
}

void MaxAdsRewardedAdUnit::Show(Result onRewardVideoWatched, bool isForced) {
  if (identifier.empty()) {
    Log("(default_identifier) intervals is OK - show default ads");
    // The cast relies on GetDefaultUnitSameType returning a rewarded unit. Comparing with this
    // stops the default unit from calling its own Show without end.
    auto* fallback = static_cast<RewardedAdUnit*>(GetDefaultUnitSameType());
    if (fallback && fallback != this)
      fallback->Show(std::move(onRewardVideoWatched), isForced);
    else if (onRewardVideoWatched)
      onRewardVideoWatched(false);  // no unit can serve it: the caller hears so at once
    return;
  }
  RewardedAdUnit::Show(std::move(onRewardVideoWatched), isForced);
}

void MaxAdsRewardedAdUnit::_ShowAds() {
  _OnAdsShowTrigger();
  if (AdNetworksManager* manager = _caller()) manager->TriggerPauseForAds();
  const std::string placement = Placements::Get();
  Log("Show with placements: " + placement);
  adsdk::AdSdk::Instance().ShowRewardedAd(identifier, placement);
}

void MaxAdsRewardedAdUnit::_AdsNotShowedHandler() {
  Log("Not showed! OnReward(false)");
  // InvokeAndClear reports the flag as it stands, so it is cleared first.
  _isRewarded = false;
  InvokeAndClear();
}

void MaxAdsRewardedAdUnit::AddListeners() {
  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  _events.Add(sdk.OnRewardedLoaded, [this](const std::string& id) {
    if (!ConcernsUnit(id, identifier)) return;
    Log("OnRewardedAdLoadedEvent");
    OnLoaded();
  });
  _events.Add(sdk.OnRewardedLoadFailed, [this](const std::string& id, int) {
    if (!ConcernsUnit(id, identifier)) return;
    Log("OnRewardedAdLoadFailedEvent");
    OnLoadingFailed();
  });
  _events.Add(sdk.OnRewardedDisplayed,
              [this](const std::string& id) { OnRewardedAdDisplayedEvent(id); });
  _events.Add(sdk.OnRewardedDisplayFailed, [this](const std::string& id, int code) {
    OnRewardedAdFailedToDisplayEvent(id, code);
  });
  _events.Add(sdk.OnRewardedHidden, [this](const std::string& id) { OnRewardedAdHiddenEvent(id); });
  _events.Add(sdk.OnRewardedClicked, [this](const std::string&) { CountClick(); });
  _events.Add(sdk.OnRewardedReceivedReward, [this](const std::string& id, const std::string&, int) {
    OnRewardedAdReceivedRewardEvent(id);
  });
}

void MaxAdsRewardedAdUnit::OnRewardedAdDisplayedEvent(const std::string& id) {
  if (!ConcernsUnit(id, identifier)) return;
  Log("OnRewardedAdDisplayedEvent");
  // Counted at display, whether or not the reward is earned afterwards.
  CountReward();
  _isRewarded = false;
}

void MaxAdsRewardedAdUnit::OnRewardedAdReceivedRewardEvent(const std::string& id) {
  const bool concerns = ConcernsUnit(id, identifier);
  Log("Rewarded " + id + "  " + identifier + " " + BoolText(concerns));
  if (concerns) _isRewarded = true;
}

void MaxAdsRewardedAdUnit::OnRewardedAdFailedToDisplayEvent(const std::string& id, int code) {
  if (!ConcernsUnit(id, identifier)) return;
  Log("OnRewardedAdFailedToDisplayEvent code: " + std::to_string(code));
  OnShowFailed();
  // With an error callback the result callback is dropped uncalled; without one the caller hears
  // false. The caller is told one way, not both.
  if (IsHasOnErrorCallback()) {
    Log("ErrorCallback - EXIST.");
    _OnError();
    return;
  }
  Log("NO ErrorCallback - Invoke&Clear");
  _isRewarded = false;
  InvokeAndClear();
}

void MaxAdsRewardedAdUnit::OnRewardedAdHiddenEvent(const std::string& id) {
  if (!ConcernsUnit(id, identifier)) return;
  Log("OnRewardedAdHiddenEvent");
  // The reward has to have been reported by now, because this call passes on the flag and resets
  // it.
  InvokeAndClear();
  // Called past RewardedAdUnit::_OnClosed, which would run InvokeAndClear again and raise
  // OnRewardVideoWatched a second time, with false.
  AdUnitDelayed::_OnClosed();
}

void MaxAdsRewardedAdUnit::Dispose() {
  AdUnit::Dispose();
  RemoveListeners();
}

}  // namespace AdNetworks
