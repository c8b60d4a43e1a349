#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace AdNetworks {

// The advertising layer's own preferences: whole numbers and texts written straight to the current
// store, under their key as given (no facade prefix). A value of another kind reads as the default
// and is kept aside under its key + "_unreadable" first.
class AdPrefs {
 public:
  static constexpr std::string_view kAdsEnabledKey = "TESSALY_ADS_ENABLED";

  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  // The text under `key`; none when it is missing, of another kind (kept aside) or without a store.
  static std::optional<std::string> GetString(std::string_view key);
  static void SetString(std::string_view key, std::string value);
  // The ads-enabled flag: 1 (the default) means enabled.
  static bool AdsEnabled() { return GetInt(kAdsEnabledKey, 1) == 1; }
};

}  // namespace AdNetworks
