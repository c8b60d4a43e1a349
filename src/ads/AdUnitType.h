#pragma once

#include <cstdint>

namespace AdNetworks {

enum class AdUnitType : int32_t { none = 0, banner = 1, interstitial = 2, rewarded_video = 3 };

enum class LoadStatus : int32_t { none = 0, loading = 1, loaded = 2, showing = 3, failed = 4 };

// The member name, as the log lines print a status.
const char* LoadStatusName(LoadStatus status);

}  // namespace AdNetworks
