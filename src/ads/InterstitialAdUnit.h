#pragma once

#include <memory>
#include <optional>

#include "ads/AdIntervalRule.h"
#include "ads/AdUnitDelayed.h"
#include "ads/IntervalsSetting.h"

namespace AdNetworks {

// What the ad settings say of an interstitial unit: its interval rule, if it has one.
struct InterstitialAdUnitSettings : AdUnitDelayedSettings {
  std::optional<IntervalsSettingData> intervals;
};

// A full-screen ad paced by its interval rule, which reports its closing to the caller.
class InterstitialAdUnit : public AdUnitDelayed {
 public:
  InterstitialAdUnit() = default;
  explicit InterstitialAdUnit(const InterstitialAdUnitSettings& settings);

  void Initialize(bool consent, AdNetworksManager* caller) override;
  void Show() override { Show(Action{}, false, false); }
  void Show(bool isForced) override { Show(Action{}, isForced, false); }
  void Show(Action onClosed) { Show(std::move(onClosed), false, false); }
  virtual void Show(Action onClosed, bool isForced, bool isSkipTimerCheck);
  void _OnAdsShowTrigger() override;
  void _OnClosed() override;
  void OnShowFailed() override;

  float GetDelayCurrent() const { return intervals ? intervals->DelayCurrent() : 0.f; }
  bool IsShowAllowed() const { return !intervals || intervals->isAdsAllowed(); }
  bool IsReady() const { return IsLoaded() && IsShowAllowed(); }

  // The pacing rule; none lets every request through.
  std::shared_ptr<AdIntervalRule> intervals;

 private:
  void SetAdsShowed() {
    if (intervals) intervals->SetAdsShowed();
  }

  Action _onClosedCurrent;
  bool _isSkipTimeCheck = false;
};

}  // namespace AdNetworks
