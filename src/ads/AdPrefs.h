#pragma once

#include <string_view>

namespace AdNetworks {

// The advertising layer's own preferences: whole numbers written straight to the current store,
// under their key as given (no facade prefix). A value of another kind reads as the default and
// is kept aside under its key + "_unreadable" first.
class AdPrefs {
 public:
  static constexpr std::string_view kAdsEnabledKey = "TESSALY_ADS_ENABLED";

  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  // The ads-enabled flag: 1 (the default) means enabled.
  static bool AdsEnabled() { return GetInt(kAdsEnabledKey, 1) == 1; }
};

}  // namespace AdNetworks
