#pragma once

#include <string>

namespace AdNetworks {

// Asks the platform's package manager which apps are installed beside the game.
class AppInstallChecker {
 public:
  static bool CheckAppInstallation(const std::string& bundleId);
  // Starts the app when it is installed; when it cannot, and `isOpenMarket`, opens its store page.
  static bool Launch(const std::string& bundleId, bool isOpenMarket);
  // The store's details page of the app, or of the game itself when `bundleId` is empty.
  static void OpenStore(const std::string& bundleId);
};

}  // namespace AdNetworks
