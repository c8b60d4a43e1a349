/*
 * Creates the VPN checker's object and configures it before it goes live.
 */
#include "game/VpnCheckerBuilder.h"

#include "BuildSettings.h"
#include "services/VpnCheckerController.h"

void BuildVpnChecker(engine::Engine& engine, const ReportServer& server) {
  engine::GameObject* object = engine.CreateGameObject("VpnCheckerController");
  // The object stays inactive until the server and the packages file are set, so whatever the
  // checker does on activation finds both in place.
  object->SetActive(false);
  auto* checker = object->AddComponent<VpnCheckerController>();
  checker->SetReportServer(server);
  checker->SetPackagesFile(std::string(build_settings::kSourceDataDir) + "/vpnList");
  object->SetActive(true);
}
