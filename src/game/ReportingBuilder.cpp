/*
 * Builds the progress reporter on an object of its own, which stays inactive until both groups of
 * settings and the server are in, so that the reporter does not start without them.
 */
#include "game/ReportingBuilder.h"

#include "services/NetworkStatsSender.h"

void BuildNetworkStats(engine::Engine& engine, const NetworkStatsSectionSettings& settings,
                       const ReportServer& server) {
  engine::GameObject* object = engine.CreateGameObject("NetworkStatsSender");
  object->SetActive(false);
  auto* sender = object->AddComponent<NetworkStatsSender>();
  static_cast<GdprDependAnalyticsSettings&>(*sender) = settings.analytics;
  static_cast<NetworkStatsSettings&>(*sender) = settings.sender;
  sender->SetReportServer(server);
  object->SetActive(true);
}
