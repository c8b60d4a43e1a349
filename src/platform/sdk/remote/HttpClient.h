#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpResult {
  bool ok = false;
  std::string body;
  std::string error;  // what went wrong, for the log; empty when ok
};

struct HttpClientSettings {
  // PEM certificates trusted besides the system's (the scene's remoteConfig.caFile).
  std::string extraCaFile;
  // Requests waiting for the worker at most; one more fails at once.
  size_t queueCapacity = 64;
};

// GET requests with libcurl on one worker thread (peers verified against the system's
// certificates plus the extra file, 5 s to connect), their results handed back to the thread that
// calls Poll. A request asked while the queue is full, or while offline, fails at once.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  explicit HttpClient(HttpClientSettings settings);
  // Stops the request under way; the callbacks of unfinished requests are not run.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void Get(std::string url, std::chrono::milliseconds timeout, Callback done);
  // Offline, every request fails as if there were no network.
  void SetOffline(bool offline) { _offline = offline; }
  bool offline() const { return _offline; }
  // Runs the callbacks of the finished requests; from the main thread, once a frame.
  void Poll();
  // Requests asked whose callback has not run yet.
  size_t pending() const;

 private:
  struct Request {
    std::string url;
    std::chrono::milliseconds timeout;
    Callback done;
  };
  void Run();
  HttpResult Perform(const Request& request) const;

  const HttpClientSettings _settings;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Request> _queue;
  std::vector<std::pair<Callback, HttpResult>> _finished;
  size_t _running = 0;
  std::atomic<bool> _offline{false};
  std::atomic<bool> _stopping{false};
  std::thread _thread;
};

}  // namespace engine
