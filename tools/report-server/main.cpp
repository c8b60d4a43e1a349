// merge-idle-report-server: records the game's progress reports and answers its user checks.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "RequestLog.h"
#include "Routes.h"
#include "SelfSignedPair.h"
#include "ServerOptions.h"

namespace {

using report_server::ServerOptions;

// Returns the exit code, so that main can report and leave in one statement.
int Fail(const std::string& problem) {
  std::cerr << "merge-idle-report-server: " << problem << std::endl;
  return 1;
}

// The HTTPS server with the given pair, or with the one it makes in its folder; or plain HTTP.
std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& options, std::string* problem) {
  if (options.http) return std::make_unique<httplib::Server>();
  report_server::CertificateFiles files{options.certFile, options.keyFile};
  // An empty certificate path means no pair was given, since the parser demands both or neither.
  if (files.certificatePath.empty()) {
    files = report_server::OwnPairIn(options.folder);
    *problem = report_server::EnsureSelfSignedPair(files);
    if (!problem->empty()) return nullptr;
  }
  auto server =
      std::make_unique<httplib::SSLServer>(files.certificatePath.c_str(), files.keyPath.c_str());
  if (!server->is_valid()) {
    *problem = "cannot use the certificate " + files.certificatePath;
    return nullptr;
  }
  return server;
}

// Gives the port really bound, or a value of 0 or less on failure. With port 0 the system picks
// one, which is why main prints this result and not the option.
int Bind(httplib::Server& server, const ServerOptions& options) {
  if (options.port == 0) return server.bind_to_any_port(options.host);
  return server.bind_to_port(options.host, options.port) ? options.port : -1;
}

// Blocks SIGINT and SIGTERM in every thread to come; the returned thread waits for one and stops
// the server. A signal that comes before the server runs its loop waits for the loop to start
// (a stop asked earlier would be forgotten), unless the loop has already ended.
std::thread StopOnSignal(httplib::Server& server, sigset_t* signals,
                         const std::atomic<bool>& ended) {
  sigemptyset(signals);
  sigaddset(signals, SIGINT);
  sigaddset(signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, signals, nullptr);
  return std::thread([&server, signals, &ended] {
    int received = 0;
    sigwait(signals, &received);
    while (!server.is_running() && !ended)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server.stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = report_server::ParseOptions(argc, argv, &exitCode);
  if (!options) return exitCode;
  std::error_code ec;
  std::filesystem::create_directories(options->folder, ec);
  if (ec) return Fail("cannot make the folder " + options->folder);
  report_server::RequestLog log(options->folder + "/requests.jsonl");
  if (!log.ok()) return Fail("cannot write " + options->folder + "/requests.jsonl");
  std::string problem;
  auto server = MakeServer(*options, &problem);
  if (!server) return Fail(problem);
  report_server::Route(*server, *options, log);
  const int port = Bind(*server, *options);
  if (port <= 0)
    return Fail("cannot listen on " + options->host + ":" + std::to_string(options->port));
  sigset_t signals;
  std::atomic<bool> ended{false};
  std::thread stopper = StopOnSignal(*server, &signals, ended);
  std::cout << "listening on " << (options->http ? "http" : "https") << "://" << options->host
            << ":" << port << std::endl;
  server->listen_after_bind();
  ended = true;
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return 0;
}
