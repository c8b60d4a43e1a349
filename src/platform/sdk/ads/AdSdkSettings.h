#pragma once

namespace adsdk {

// How the stand-in ad SDK serves its house ads. Values out of range are brought into range where
// they are used: a fill rate outside 0..1 is clamped, a negative or undefined time counts as 0,
// an endless latency never answers (an SDK that has gone quiet), an endless video lasts 0 s.
struct AdSdkSettings {
  double fillRate = 1.0;            // share of loads that fill, 0..1
  double loadLatencySeconds = 1.0;  // real seconds from a load request to its answer
  bool showFailure = false;         // every show of a loaded ad fails to display
  double rewardedSeconds = 15.0;    // length of a rewarded video
  double interstitialSeconds = 5.0;
};

}  // namespace adsdk
