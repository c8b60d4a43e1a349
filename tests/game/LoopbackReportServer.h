#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/net/ServerProcess.h"
#include "support/net/TestCertificate.h"
#include "support/net/TestFolder.h"

namespace testing_support {

// The shipped reporting server over HTTPS on an ephemeral 127.0.0.1 port, with a certificate made
// for the test, in a folder of its own; `options` adds its fault switches.
class LoopbackReportServer {
 public:
  explicit LoopbackReportServer(const std::vector<std::string>& options = {});

  // "https://127.0.0.1:PORT/"
  std::string baseAddress() const { return _process.Url(""); }
  // The certificate the game has to trust.
  const std::string& caFile() const { return _certificate.certificatePath; }
  bool started() const { return _process.port() > 0; }
  // The server's own folder; it reads its allow list, allowed-gaids.txt, at every user check.
  std::filesystem::path serverFolder() const { return _folder.path() / "server"; }
  void Stop() { _process.Stop(); }

  // Each recorded request as its path and query again: "/games/progress?game_id=...&gaid=...".
  std::vector<std::string> Requests() const;
  // The recorded requests once there are at least `count`, waiting for them (a bounded wait).
  std::vector<std::string> AwaitRequests(size_t count) const;

 private:
  static std::vector<std::string> ServerArgs(const TestFolder& folder,
                                             const TestCertificate& certificate,
                                             const std::vector<std::string>& options);

  TestFolder _folder{"report-server"};
  TestCertificate _certificate;
  ServerProcess _process;
};

}  // namespace testing_support
