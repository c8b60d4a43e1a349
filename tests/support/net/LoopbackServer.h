#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace testing_support {

// An HTTP (or, with a certificate, HTTPS) server on 127.0.0.1 and a port the system picks, for the
// tests of downloads. It answers:
//   /good     200, the document set with SetDocument
//   /error    500
//   /missing  404
//   /garbage  200, a body that is not JSON
//   /array    200, a JSON array
//   /number   200, an object with a number value
//   /big      200, an object just over 1 MiB
//   /agent    200, the request's User-Agent header ("none" without one)
//   /moved    302 to /good
//   /slow     an answer held back until the server stops (a client gives up first)
// It stops, releasing /slow, when destroyed.
class LoopbackServer {
 public:
  LoopbackServer();
  LoopbackServer(const std::string& certificatePem, const std::string& keyPem);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void SetDocument(std::string document);
  // "http://127.0.0.1:PORT/PATH" (https for a server with a certificate).
  std::string Url(const std::string& path) const;
  int port() const { return _port; }
  void Stop();

 private:
  void Start(bool https);
  void Route();

  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = -1;
  bool _https = false;
  std::mutex _mutex;
  std::condition_variable _released;
  bool _stopping = false;
  std::string _document = "{}";
};

}  // namespace testing_support
