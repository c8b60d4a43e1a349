#pragma once

#include <optional>
#include <string>

namespace report_server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8443;
  std::string folder = "server-data";
  std::string certFile;
  std::string keyFile;
  bool http = false;
  // Fault switches: every answer held back, given this status, or given a body that is not JSON.
  int delayMs = 0;
  int status = 0;
  bool garbage = false;
};

// The options from the command line; nothing when they are wrong or help was asked (the exit
// code is then in `exitCode`).
std::optional<ServerOptions> ParseOptions(int argc, char** argv, int* exitCode);

}  // namespace report_server
