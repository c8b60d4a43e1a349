#pragma once

#include "ads/AdUnitDelayed.h"

namespace AdNetworks {

// A full-screen video that reports to its caller whether the reward was earned.
class RewardedAdUnit : public AdUnitDelayed {
 public:
  using Result = std::function<void(bool)>;
  using AdUnitDelayed::AdUnitDelayed;

  void Initialize(bool consent, AdNetworksManager* caller) override;
  void Show() override { AdUnitDelayed::Show(true); }
  void Show(bool isForced) override;
  virtual void Show(Result onRewardVideoWatched, bool isForced);
  void _OnClosed() override;
  void CountersReset(bool isTotal) override;

  void SetOnErrorCallback(Action onError) { _onError = std::move(onError); }
  bool IsHasOnErrorCallback() const { return static_cast<bool>(_onError); }
  void InvokeAndClear();
  void InvokeAndClear(bool isReward);
  void _OnError();

  int counterReward() const { return _counterReward; }
  int counterRewardTotal() const;

  // Raised with the result of every finished show.
  engine::Event<bool> OnRewardVideoWatched;

 protected:
  // counterReward + 1 and the stored total + 1.
  void CountReward();

  Result _onRewardVideoWatchedCurrent;
  bool _isRewarded = false;

 private:
  Action _onError;
  int _counterReward = 0;
};

}  // namespace AdNetworks
