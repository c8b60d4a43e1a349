#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "services/ReportServer.h"

// The reporting server of the scene description (section reportServer): its base address; empty
// means reporting is off.
struct ReportServerSettings {
  std::string baseAddress = "https://127.0.0.1:8443/";
};

// What the command line says of the servers and the network.
struct ReportServerOptions {
  std::optional<std::string> baseAddress;  // --report-server; "none" turns reporting off
  std::string caFile;    // --ca-file: replaces the scene's remoteConfig.caFile when not empty
  bool offline = false;  // --offline: the phone has no network
};

// Owns the game's HTTP client and hands the finished requests' results to their callbacks once a
// frame, on the main thread.
class HttpClientPump : public engine::Component {
 public:
  explicit HttpClientPump(engine::HttpClientSettings settings)
      : _client(std::make_unique<engine::HttpClient>(std::move(settings))) {}

  engine::HttpClient& client() { return *_client; }
  void Update() override { _client->Poll(); }

 private:
  std::unique_ptr<engine::HttpClient> _client;
};

// The address the services use: "none" and empty mean off, a missing final "/" is added.
std::string ReportServerAddress(const ReportServerSettings& scene,
                                const ReportServerOptions& options);

// Puts the game's HTTP client into the scene (object "ReportServer"; peers verified against the
// system's certificates plus `caFile`), tells the phone's reachability whether it is offline, and
// gives the services what they need of the reporting server. With reporting off there is no
// client, which is logged once.
ReportServer BuildReportServer(engine::Engine& engine, const ReportServerSettings& scene,
                               const std::string& caFile, const ReportServerOptions& options);
