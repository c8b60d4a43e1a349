#pragma once

#include <string>

namespace AdNetworks {

// Asks the platform's package manager which apps are installed beside the game.
class AppInstallChecker {
 public:
  static bool CheckAppInstallation(const std::string& bundleId);
};

}  // namespace AdNetworks
