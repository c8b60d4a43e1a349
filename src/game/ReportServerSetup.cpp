/*
 * Settles the server address and the network state of a run, and creates the HTTP client only when
 * there is an address. Reachability is set before that decision, so consent and ads learn of an
 * offline run even with reporting off.
 */
#include "game/ReportServerSetup.h"

#include "ads/AdNetworksHelper.h"
#include "platform/engine/Log.h"
#include "platform/sdk/NetworkReachability.h"
#include "services/GDPRConsent.h"

namespace {

constexpr char kNoReportServer[] = "none";

void SetUpReachability(bool offline) {
  engine::NetworkReachability::SetOffline(offline);
  // The callback asks at each call instead of keeping the present state, so a later change of
  // reachability is seen.
  GDPRConsent::SetReachability([] { return engine::NetworkReachability::IsReachable(); });
  AdNetworks::AdNetworksHelper::SetReachability(
      [] { return engine::NetworkReachability::IsReachable(); });
}

}  // namespace

std::string ReportServerAddress(const ReportServerSettings& scene,
                                const ReportServerOptions& options) {
  // The command line wins whenever it gives a value, even an empty one.
  std::string address = options.baseAddress.value_or(scene.baseAddress);
  if (address == kNoReportServer) return {};
  // An empty address must stay empty: with a slash added it would no longer count as off.
  if (!address.empty() && !address.ends_with('/')) address += '/';
  return address;
}

ReportServer BuildReportServer(engine::Engine& engine, const ReportServerSettings& scene,
                               const std::string& caFile, const ReportServerOptions& options) {
  SetUpReachability(options.offline);
  ReportServer server;
  server.baseAddress = ReportServerAddress(scene, options);
  if (server.baseAddress.empty()) {
    engine::Log::Info(
        "Reporting server: no address set; progress reports and the user check are off");
    return server;
  }
  auto* pump =
      engine.CreateGameObject("ReportServer")
          ->AddComponent<HttpClientPump>(engine::HttpClientSettings{.extraCaFile = caFile});
  // The client has an offline switch of its own, apart from the reachability set above.
  pump->client().SetOffline(options.offline);
  // The pump keeps ownership, so this pointer is good only as long as its component lives.
  server.client = &pump->client();
  engine::Log::Info("Reporting server: " + server.baseAddress);
  return server;
}
