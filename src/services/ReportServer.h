#pragma once

#include <string>

#include "platform/sdk/remote/HttpClient.h"

// The reporting server as the services see it: the game's HTTP client (polled by the game once a
// frame) and the server's base address, ending with "/". Without a client or an address reporting
// is off.
struct ReportServer {
  engine::HttpClient* client = nullptr;
  std::string baseAddress;

  bool enabled() const { return client != nullptr && !baseAddress.empty(); }
};
