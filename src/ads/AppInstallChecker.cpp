/*
 * Forwards one bundle id per call and returns the answer unchanged, caching nothing.
 */
#include "ads/AppInstallChecker.h"

#include "platform/sdk/PackageManager.h"

namespace AdNetworks {

bool AppInstallChecker::CheckAppInstallation(const std::string& bundleId) {
  return engine::PackageManager::IsInstalled(bundleId);
}

}  // namespace AdNetworks
