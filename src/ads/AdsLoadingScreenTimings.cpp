/*
 * Resolves a timing anew at each call, with the fixed value as fallback when it is not remote, has
 * no key or finds no remote config instance.
 */
#include "ads/AdsLoadingScreenTimings.h"

#include <cmath>

#include "services/FirebaseRemoteConfigController.h"

namespace AdNetworks {

float AdsLoadingScreenRemoteTiming::timing() const {
  if (!_isRemote) return _timing;
  const std::string& key = _keyRemote.empty() ? RemoteKeyDefault : _keyRemote;
  if (key.empty()) return _timing;
  FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::TryInstance();
  return remote ? remote->GetValue<float>(key, _timing) : _timing;
}

int AdsLoadingScreenTimings::startingCount() const {
  // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(_startingCount.timing()));
}

}  // namespace AdNetworks
