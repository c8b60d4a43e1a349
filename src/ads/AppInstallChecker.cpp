/*
 * Passes install checks, launches and store pages on to the platform's package manager; Launch
 * builds on the other two, checking first and falling back to the store page on request.
 */
#include "ads/AppInstallChecker.h"

#include "platform/sdk/PackageManager.h"
#include "services/FirebaseLogger.h"

namespace AdNetworks {

bool AppInstallChecker::CheckAppInstallation(const std::string& bundleId) {
  return engine::PackageManager::IsInstalled(bundleId);
}

bool AppInstallChecker::Launch(const std::string& bundleId, bool isOpenMarket) {
  const bool launched = CheckAppInstallation(bundleId) && engine::PackageManager::Launch(bundleId);
  // Opening the store page leaves the result false.
  if (!launched && isOpenMarket) OpenStore(bundleId);
  return launched;
}

void AppInstallChecker::OpenStore(const std::string& bundleId) {
  engine::PackageManager::OpenStorePage(bundleId.empty() ? FirebaseLogger::GameId() : bundleId);
}

}  // namespace AdNetworks
