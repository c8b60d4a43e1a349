#pragma once

#include <string>

namespace AdNetworks {

// One timing of the ad-break countdown: a fixed value, or a remote value with it as default.
struct AdsLoadingScreenRemoteTiming {
  AdsLoadingScreenRemoteTiming() = default;
  explicit AdsLoadingScreenRemoteTiming(std::string defaultRemoteKey)
      : RemoteKeyDefault(std::move(defaultRemoteKey)) {}

  // `_timing` unless remote; else the remote value under `_keyRemote` (or the default key).
  float timing() const;

  std::string RemoteKeyDefault;
  float _timing = 2.5f;
  bool _isRemote = false;
  std::string _keyRemote;
};

// The countdown length and its starting count.
struct AdsLoadingScreenTimings {
  float timeToShow() const { return _timeToShow.timing(); }
  // Rounded to the nearest whole number, halves to the even neighbour.
  int startingCount() const;

  AdsLoadingScreenRemoteTiming _timeToShow;
  AdsLoadingScreenRemoteTiming _startingCount;
};

}  // namespace AdNetworks
