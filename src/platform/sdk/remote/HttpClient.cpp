/*
 * Runs GET requests one after another on a worker thread. Get queues a request, Run takes it and
 * downloads it without holding the lock, and the result waits in _finished until Poll runs its
 * callback on the polling thread. _mutex guards the queue, the results and the running count,
 * while the offline and stopping flags are atomic so that a download can read them unlocked.
 */
#include "platform/sdk/remote/HttpClient.h"

#include "platform/sdk/remote/DocumentFetch.h"

namespace engine {

namespace {

constexpr char kNoNetwork[] = "no network";
constexpr char kQueueFull[] = "too many requests waiting";

}  // namespace

HttpClient::HttpClient(HttpClientSettings settings)
    : _settings(std::move(settings)), _thread([this] { Run(); }) {}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(_mutex);
    // Set under the lock so the worker cannot miss the wake-up between testing its condition and
    // going to sleep. The flag also cancels a running download.
    _stopping = true;
  }
  _wake.notify_all();
  _thread.join();
}

void HttpClient::Get(std::string url, std::chrono::milliseconds timeout, Callback done) {
  {
    std::lock_guard lock(_mutex);
    const char* refusal = _offline                                   ? kNoNetwork
                          : _queue.size() >= _settings.queueCapacity ? kQueueFull
                                                                     : nullptr;
    if (refusal) {
      // A refusal also goes through _finished, so the callback runs in a later Poll and not inside
      // Get.
      _finished.emplace_back(std::move(done), HttpResult{false, {}, refusal});
      return;
    }
    _queue.push_back({std::move(url), timeout, std::move(done)});
  }
  _wake.notify_one();
}

void HttpClient::Poll() {
  std::vector<std::pair<Callback, HttpResult>> finished;
  {
    std::lock_guard lock(_mutex);
    // Swapping lets callbacks run unlocked, so they may call Get; a request refused there waits
    // for the next Poll.
    finished.swap(_finished);
  }
  for (auto& [done, result] : finished)
    if (done) done(result);
}

size_t HttpClient::pending() const {
  std::lock_guard lock(_mutex);
  return _queue.size() + _running + _finished.size();
}

void HttpClient::Run() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
      if (_stopping) return;
      request = std::move(_queue.front());
      _queue.pop_front();
      ++_running;
    }
    HttpResult result = Perform(request);
    std::lock_guard lock(_mutex);
    // Both changes share one lock, so pending does not miss the request in between.
    --_running;
    _finished.emplace_back(std::move(request.done), std::move(result));
  }
}

HttpResult HttpClient::Perform(const Request& request) const {
  // Catches requests queued before the client went offline.
  if (_offline) return {false, {}, kNoNetwork};
  FetchRequest fetch;
  fetch.source = request.url;
  fetch.extraCaFile = _settings.extraCaFile;
  // To libcurl a timeout of 0 means no limit.
  fetch.limits.requestTimeoutMs = static_cast<long>(request.timeout.count());
  fetch.cancel = &_stopping;
  FetchResult fetched = FetchDocument(fetch);
  if (fetched.outcome == FetchResult::Outcome::Ok) return {true, std::move(fetched.body), {}};
  return {false, {}, std::move(fetched.error)};
}

}  // namespace engine
