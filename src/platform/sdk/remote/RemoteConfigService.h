#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "platform/sdk/remote/DocumentFetch.h"
#include "platform/sdk/remote/RemoteConfigStatus.h"
#include "platform/sdk/remote/RemoteConfigValue.h"
#include "platform/sdk/remote/ServiceWorker.h"

namespace engine {

struct RemoteConfigServiceSettings {
  // Where the remote values come from: an http://, https:// or file:// address, a file path, or
  // "none" (every fetch fails).
  std::string source = "none";
  // PEM certificates trusted besides the system's (empty: the system's only).
  std::string extraCaFile;
  // A fetch that reaches the source within this many seconds of the previous one is throttled.
  double throttleSeconds = 60;
  // The first this many dependency checks fail (to try the retries).
  int failingDependencyChecks = 0;
  FetchLimits limits;
};

// The remote-configuration service: defaults, one JSON document of remote values fetched on a
// worker thread, activation, reads and the fetch information. Every member may be called from any
// thread; continuations run on the service's worker thread.
class RemoteConfigService {
 public:
  using Now = std::function<DateTime()>;
  static constexpr std::string_view kNoSource = "none";

  explicit RemoteConfigService(RemoteConfigServiceSettings settings,
                               Now now = &DateTime::SystemUtcNow);
  // Stops a download under way and waits for the worker.
  ~RemoteConfigService() = default;
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation);
  // Replaces the defaults.
  void SetDefaults(RemoteConfigValues defaults);
  // Fetches the document unless a fetch younger than maxCacheAge succeeded; the fetched values
  // wait for Activate.
  void FetchAsync(TimeSpan maxCacheAge, std::function<void(TaskEnd)> continuation);
  // Makes the last fetched values the ones reads return; false when there were none.
  bool Activate();

  // Whether the key has a default or an activated value.
  bool HasKey(std::string_view key) const;
  // The activated value, else the default, else nullopt.
  std::optional<RemoteConfigValue> GetValue(std::string_view key) const;
  ConfigInfo Info() const;

  // Stepped, the checks and fetches asked for wait for Step: a frame's requests then start when
  // the frame is over. Step lets them run, their continuations included, and waits for them, at
  // most `timeout`; false when it ran out. Not from a continuation.
  void SetStepped(bool stepped) { _worker.SetStepped(stepped); }
  bool Step(std::chrono::milliseconds timeout) { return _worker.Step(timeout); }

 private:
  DependencyStatus CheckDependencies();
  TaskEnd Fetch(TimeSpan maxCacheAge);
  // A fetch that may not reach the source now: throttled or answered from the last one.
  std::optional<TaskEnd> Shortcut(TimeSpan maxCacheAge, DateTime now);
  TaskEnd Store(const FetchResult& result);
  TaskEnd Fail(FetchFailureReason reason, const std::string& why);

  const RemoteConfigServiceSettings _settings;
  const Now _now;
  mutable std::mutex _mutex;
  RemoteConfigValues _defaults;
  RemoteConfigValues _active;
  std::optional<RemoteConfigValues> _fetched;
  ConfigInfo _info;
  std::optional<DateTime> _lastFetchStart;
  int _failedChecks = 0;
  ServiceWorker _worker;  // last: it ends first, while the rest is still there
};

}  // namespace engine
