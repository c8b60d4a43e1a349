#pragma once

#include <memory>
#include <string>

#include "ads/AdUnits.h"
#include "ads/MaxAdsBannerUnit.h"
#include "ads/MaxAdsInterstitialAdUnit.h"
#include "ads/MaxAdsRewardedAdUnit.h"

namespace AdNetworks {

using AdUnitsBanners = AdUnits<MaxAdsBannerUnit>;
using AdUnitsInterstitials = AdUnits<MaxAdsInterstitialAdUnit>;

class AdUnitsRewardeds : public AdUnits<MaxAdsRewardedAdUnit> {
 public:
  using AdUnits<MaxAdsRewardedAdUnit>::AdUnits;
  int countersReward() const { return Sum(&MaxAdsRewardedAdUnit::counterReward); }
};

// What the scene says of one set of ad settings: the units of each kind.
struct AdsSettingsData {
  AdUnitsSettings<BannerAdUnitSettings> bannerUnits;
  AdUnitsSettings<InterstitialAdUnitSettings> interstitialUnits;
  AdUnitsSettings<AdUnitDelayedSettings> rewardedVideoUnits;
  bool isDebug = false;
};

// The units of every kind, built from their data.
class AdsSettings {
 public:
  AdsSettings() = default;
  explicit AdsSettings(const AdsSettingsData& data);

  AdUnitsBanners& bannerUnits() { return _bannerUnits; }
  AdUnitsInterstitials& interstitialUnits() { return _interstitialUnits; }
  AdUnitsRewardeds& rewardedVideoUnits() { return _rewardedVideoUnits; }
  bool isNotReadyDebug() const { return _isDebug; }
  void setNotReadyDebug(bool value);

  // Banners, then interstitials, then rewarded units; each kind's default unit first.
  void Initialize(bool consent, AdNetworksManager* caller);
  void Dispose();

 private:
  AdUnitsBanners _bannerUnits;
  AdUnitsInterstitials _interstitialUnits;
  AdUnitsRewardeds _rewardedVideoUnits;
  bool _isDebug = false;
};

// A named set of ad settings; the name shows in the log.
struct AdnetworksSettingContainer {
  std::string name;
  std::shared_ptr<AdsSettings> settings;
};

}  // namespace AdNetworks
