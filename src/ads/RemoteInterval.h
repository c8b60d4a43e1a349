#pragma once

#include <string>

namespace AdNetworks {

// A delay in seconds that the remote configuration may replace once it was fetched.
struct RemoteInterval {
  RemoteInterval(std::string remoteKeyDefault, bool isRemote, std::string remoteKeyCustom,
                 float delaySet);

  // The custom key when there is one, else the default key.
  const std::string& remoteDelayKeyCurrent() const;
  // The local delay until the remote values were fetched, or when it is not remote.
  float Delay() const;

  float delay;
  bool isRemote;
  std::string remoteKeyCustom;
  std::string remote_key_default;
};

}  // namespace AdNetworks
