/*
 * Carries one rewarded show from request to result. Show stores the callback and clears the earned
 * flag, a subclass sets the flag, and InvokeAndClear tells the callback and the event's listeners,
 * then leaves the flag cleared. Rewards are counted twice, in memory and in AdPrefs.
 */
#include "ads/RewardedAdUnit.h"

#include "ads/AdPrefs.h"
#include "ads/AdText.h"

namespace AdNetworks {

void RewardedAdUnit::Initialize(bool consent, AdNetworksManager* caller) {
  _unitType = AdUnitType::rewarded_video;
  AdUnitDelayed::Initialize(consent, caller);
}

void RewardedAdUnit::Show(bool /*isForced: a rewarded video is always forced*/) {
  _isRewarded = false;
  AdUnitDelayed::Show(true);
}

void RewardedAdUnit::Show(Result onRewardVideoWatched, bool isForced) {
  _onRewardVideoWatchedCurrent = std::move(onRewardVideoWatched);
  Show(isForced);
}

void RewardedAdUnit::InvokeAndClear(bool isReward) {
  _isRewarded = isReward;
  InvokeAndClear();
}

void RewardedAdUnit::InvokeAndClear() {
  Log("!! InvokeAndClear  " + BoolText(_isRewarded));
  const bool rewarded = _isRewarded;
  // Taking flag and callback out first lets the callback start another show: the new callback it
  // stores is not wiped here.
  Result callback = std::exchange(_onRewardVideoWatchedCurrent, Result{});
  if (callback) {
    Log("INVOKE ");
    callback(rewarded);
  }
  OnRewardVideoWatched.Raise(rewarded);
  _isRewarded = false;
}

void RewardedAdUnit::_OnError() {
  Action onError = std::exchange(_onError, Action{});
  // The error callback stands in for the result, so the result callback is dropped and the event
  // is not raised.
  _onRewardVideoWatchedCurrent = Result{};
  _isRewarded = false;
  if (onError) onError();
}

void RewardedAdUnit::_OnClosed() {
  InvokeAndClear();
  AdUnitDelayed::_OnClosed();
}

int RewardedAdUnit::counterRewardTotal() const {
  return AdPrefs::GetInt(GetAdUnitPrefsIdentifier("rew"), 0);
}

void RewardedAdUnit::CountReward() {
  ++_counterReward;
  AdPrefs::SetInt(GetAdUnitPrefsIdentifier("rew"), counterRewardTotal() + 1);
  Log("rew++  " + std::to_string(_counterReward));
}

void RewardedAdUnit::CountersReset(bool isTotal) {
  AdUnitDelayed::CountersReset(isTotal);
  // The two counts are reset separately: true clears the stored total, false the count in memory.
  if (isTotal)
    AdPrefs::SetInt(GetAdUnitPrefsIdentifier("rew"), 0);
  else
    _counterReward = 0;
}

}  // namespace AdNetworks
