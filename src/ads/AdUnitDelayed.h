#pragma once

#include <optional>

#include "ads/AdUnit.h"
#include "ads/AdsLoadingScreenTimings.h"

namespace AdNetworks {

// What the ad settings say of a full-screen unit: whether the ad-break screen comes first.
struct AdUnitDelayedSettings : AdUnitSettings {
  bool _isShowAdsBreakPopup = false;
  bool _isAdsBreakCustomTimings = false;
  AdsLoadingScreenTimings _adsBreakTimings;
};

// A full-screen unit, which may put the ad-break screen in front of its ad.
class AdUnitDelayed : public AdUnit {
 public:
  AdUnitDelayed() = default;
  explicit AdUnitDelayed(const AdUnitDelayedSettings& settings)
      : AdUnit(settings),
        _isShowAdsBreakPopup(settings._isShowAdsBreakPopup),
        _isAdsBreakCustomTimings(settings._isAdsBreakCustomTimings),
        _adsBreakTimings(settings._adsBreakTimings) {}

  using AdUnit::Show;
  void Show(bool isForced) override;
  void _OnClosed() override;

  bool isShowAdBreakPopup() const { return _isShowAdsBreakPopup; }
  std::optional<AdsLoadingScreenTimings> adsBreakingTimingsCurrent() const;

 protected:
  bool _isShowAdsBreakPopup = false;
  bool _isAdsBreakCustomTimings = false;
  AdsLoadingScreenTimings _adsBreakTimings;
};

}  // namespace AdNetworks
