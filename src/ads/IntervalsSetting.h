#pragma once

#include <string>

#include "ads/AdIntervalRule.h"
#include "ads/RemoteInterval.h"

namespace AdNetworks {

// What the ad settings say of an interstitial unit's interval rule.
struct IntervalsSettingData {
  float delayBetweenAds = 30.f;  // the regular delay, seconds
  bool isRemote = true;
  std::string remoteKeyCustom;  // replaces "inter_delay" when not empty
  float delayFirst = -1.f;      // until the first interstitial; negative: the regular delay
  bool isRemoteFirst = true;
  std::string remoteKeyFirstCustom;  // replaces "first_inter_delay" when not empty
};

// The interval rule of an interstitial unit: no interstitial within the current delay of the
// start of the game or of the last full-screen ad. The first delay applies until an interstitial
// has shown in this game, the regular delay after.
class IntervalsSetting : public IntervalsSettingData, public AdIntervalRule {
 public:
  static constexpr const char* KEY_REMOTE_INTER_DELAY = "inter_delay";
  static constexpr const char* KEY_REMOTE_INTER_DELAY_FIRST = "first_inter_delay";

  explicit IntervalsSetting(const IntervalsSettingData& data);

  float DelayCurrent() const override;
  bool isAdsAllowed() const override { return isAllowedToShow(); }
  void SetAdsShowed() override;
  bool isAllowedToShow() const;
  static bool isShowedOnce();

 private:
  RemoteInterval _intervalNormal;
  RemoteInterval _intervalFirst;
};

}  // namespace AdNetworks
