/*
 * Reports the VPN checker's state as JSON.
 */
#include "game/VpnStateDump.h"

#include "services/VpnCheckerController.h"

nlohmann::ordered_json DumpVpn() {
  const VpnCheckerController* checker = VpnCheckerController::TryInstance();
  // nullptr converts to a JSON null, the same value the default-constructed json below gives for a
  // message that is not shown.
  if (!checker) return nullptr;
  const std::optional<std::string>& message = checker->shownMessage();
  return {{"passed", checker->isTestPassed()},
          {"message", message ? nlohmann::ordered_json(*message) : nlohmann::ordered_json()}};
}
