/*
 * Starts a reporting server as a separate process and reads back the requests it has recorded. The
 * two sides share a folder: the server gets its path on the command line, and each call here
 * parses requests.jsonl from the start.
 */
#include "LoopbackReportServer.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace testing_support {

namespace {

constexpr std::chrono::seconds kRecordBound{10};

}  // namespace

// The members are built in the order of their declaration: the certificate needs the folder, and
// the process needs both.
LoopbackReportServer::LoopbackReportServer(const std::vector<std::string>& options)
    : _certificate(MakeLoopbackCertificate(_folder.path().string())),
      _process(ServerArgs(_folder, _certificate, options)) {}

std::vector<std::string> LoopbackReportServer::ServerArgs(const TestFolder& folder,
                                                          const TestCertificate& certificate,
                                                          const std::vector<std::string>& options) {
  std::vector<std::string> args{"--folder", (folder.path() / "server").string(),
                                "--cert",   certificate.certificatePath,
                                "--key",    certificate.keyPath};
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

std::vector<std::string> LoopbackReportServer::Requests() const {
  std::vector<std::string> requests;
  std::ifstream in(_folder.path() / "server" / "requests.jsonl");
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    // A line that does not parse, such as one still being written, is skipped; a later call reads
    // it whole.
    if (record.is_discarded()) continue;
    std::string request = record["path"].get<std::string>();
    // The path /a with the pairs x=1 and y=2 becomes /a?x=1&y=2.
    char separator = '?';
    for (const auto& pair : record["query"]) {
      request += separator + pair[0].get<std::string>() + "=" + pair[1].get<std::string>();
      separator = '&';
    }
    requests.push_back(std::move(request));
  }
  return requests;
}

std::vector<std::string> LoopbackReportServer::AwaitRequests(size_t count) const {
  // When the time runs out the shorter list is returned, so callers have to check its size.
  const auto until = std::chrono::steady_clock::now() + kRecordBound;
  std::vector<std::string> requests = Requests();
  while (requests.size() < count && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    requests = Requests();
  }
  return requests;
}

}  // namespace testing_support
