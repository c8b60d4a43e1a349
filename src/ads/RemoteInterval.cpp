/*
 * Chooses between a local delay and a remotely configured one, with a custom key taking precedence
 * over the default key.
 */
#include "ads/RemoteInterval.h"

#include "ads/AdNetworksHelper.h"

namespace AdNetworks {

RemoteInterval::RemoteInterval(std::string remoteKeyDefault, bool isRemote,
                               std::string remoteKeyCustom, float delaySet)
    : delay(delaySet),
      isRemote(isRemote),
      remoteKeyCustom(std::move(remoteKeyCustom)),
      remote_key_default(std::move(remoteKeyDefault)) {}

const std::string& RemoteInterval::remoteDelayKeyCurrent() const {
  return remoteKeyCustom.empty() ? remote_key_default : remoteKeyCustom;
}

// Worked out afresh at each call, so fetched values count from the next call on and delay itself
// stays unchanged.
float RemoteInterval::Delay() const {
  if (!isRemote || !AdNetworksHelper::IsRemoteUpdated()) return delay;
  return AdNetworksHelper::GetRemote(remoteDelayKeyCurrent(), delay);
}

}  // namespace AdNetworks
