/*
 * Serves fixed answers to download tests from a thread of its own. Either constructor picks the
 * server type and calls Start(), which adds the routes, binds a port and begins listening, so
 * Url() is usable once construction ends. The handlers run on the server's threads and share the
 * document and the stopping flag with the test under one mutex. No route is set for /missing, so
 * the library itself answers 404.
 */
#include "support/net/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {

// The longest a held-back answer waits, should the test never stop the server.
constexpr std::chrono::seconds kSlowBound{20};
constexpr std::chrono::seconds kStartBound{5};

}  // namespace

LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()) {
  Start(false);
}

LoopbackServer::LoopbackServer(const std::string& certificatePem, const std::string& keyPem)
    : _server(std::make_unique<httplib::SSLServer>(certificatePem.c_str(), keyPem.c_str())) {
  // The library reports a bad certificate or key through is_valid() and not by throwing. The check
  // comes before Start(), so no thread is running when the constructor throws.
  if (!_server->is_valid()) throw std::runtime_error("the HTTPS server cannot use its certificate");
  Start(true);
}

LoopbackServer::~LoopbackServer() {
  Stop();
}

void LoopbackServer::Start(bool https) {
  _https = https;
  Route();
  // Binding happens here and not in the thread, so the port is known before anyone asks for a URL.
  _port = _server->bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error("no loopback port to listen on");
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // Stop() only ends a server that has begun to listen.
  const auto until = std::chrono::steady_clock::now() + kStartBound;
  while (!_server->is_running() && std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
}

void LoopbackServer::Route() {
  _server->Get("/good", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(_mutex);
    res.set_content(_document, "application/json");
  });
  _server->Get("/error", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("{}", "application/json");
  });
  _server->Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html>not a document</html>", "text/html");
  });
  _server->Get("/array", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("[\"a\", \"b\"]", "application/json");
  });
  _server->Get("/number", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"inter_delay\": 30}", "application/json");
  });
  _server->Get("/big", [](const httplib::Request&, httplib::Response& res) {
    // 1 << 20 is 1,048,576 letters, and the JSON around them adds 9 bytes, giving 1,048,585.
    res.set_content("{\"a\": \"" + std::string(1 << 20, 'x') + "\"}", "application/json");
  });
  _server->Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.has_header("User-Agent") ? req.get_header_value("User-Agent") : "none",
                    "text/plain");
  });
  _server->Get("/moved",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/good"); });
  _server->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(_mutex);
    // Waiting gives up the mutex, so /good and SetDocument() go on meanwhile. The predicate covers
    // a stop that came before the wait.
    _released.wait_for(lock, kSlowBound, [&] { return _stopping; });
    res.set_content("{}", "application/json");
  });
}

void LoopbackServer::SetDocument(std::string document) {
  std::lock_guard lock(_mutex);
  _document = std::move(document);
}

// The slash is added here, so Url(\"good\") leads to /good.
std::string LoopbackServer::Url(const std::string& path) const {
  return std::string(_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + "/" +
         path;
}

void LoopbackServer::Stop() {
  // A second call, such as the destructor's after an explicit Stop(), finds no thread to join and
  // returns.
  if (!_thread.joinable()) return;
  {
    std::lock_guard lock(_mutex);
    // The flag is set and the waiters are woken before the join; otherwise a pending /slow could
    // hold it up for as long as kSlowBound.
    _stopping = true;
  }
  _released.notify_all();
  _server->stop();
  _thread.join();
}

}  // namespace testing_support
