/*
 * Keeps three sets of values: defaults, fetched and active. A fetch runs as a job on _worker,
 * passes the cache and throttle checks in Shortcut, and on success stores the parsed document in
 * _fetched. Readers do not see it until Activate moves it to _active, which is looked up before
 * the defaults. _mutex guards the values and the fetch state but is not held during a download.
 */
#include "platform/sdk/remote/RemoteConfigService.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/sdk/remote/RemoteDocument.h"

namespace engine {

namespace {

bool Supports(const curl_version_info_data& curl, std::string_view protocol) {
  // The protocol list ends with a null pointer.
  for (const char* const* p = curl.protocols; p && *p; ++p)
    if (protocol == *p) return true;
  return false;
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigServiceSettings settings, Now now)
    : _settings(std::move(settings)), _now(std::move(now)) {}

void RemoteConfigService::CheckAndFixDependencies(
    std::function<void(DependencyStatus)> continuation) {
  // The job captures this, so the service must still exist when it runs.
  _worker.Post(
      [this, continuation = std::move(continuation)] { continuation(CheckDependencies()); });
}

DependencyStatus RemoteConfigService::CheckDependencies() {
  {
    std::lock_guard lock(_mutex);
    // Lets the first checks fail on purpose: with failingDependencyChecks at 2, two calls return
    // UnavailableOther and the third looks at libcurl.
    if (_failedChecks < _settings.failingDependencyChecks) {
      ++_failedChecks;
      return DependencyStatus::UnavailableOther;
    }
  }
  const curl_version_info_data* curl = curl_version_info(CURLVERSION_NOW);
  const bool complete =
      curl && Supports(*curl, "http") && Supports(*curl, "https") && Supports(*curl, "file");
  return complete ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
}

void RemoteConfigService::SetDefaults(RemoteConfigValues defaults) {
  std::lock_guard lock(_mutex);
  _defaults = std::move(defaults);
}

void RemoteConfigService::FetchAsync(TimeSpan maxCacheAge,
                                     std::function<void(TaskEnd)> continuation) {
  _worker.Post([this, maxCacheAge, continuation = std::move(continuation)] {
    continuation(Fetch(maxCacheAge));
  });
}

TaskEnd RemoteConfigService::Fetch(TimeSpan maxCacheAge) {
  // Comes before Shortcut, so a fetch dropped at shutdown does not start the throttle time. Going
  // through Store records it as a failure.
  if (_worker.stopping()) return Store({FetchResult::Outcome::Canceled, {}, "canceled"});
  if (std::optional<TaskEnd> shortcut = Shortcut(maxCacheAge, _now())) return *shortcut;
  if (_settings.source == kNoSource)
    return Fail(FetchFailureReason::Error, "no source of remote values is set");
  FetchRequest request{_settings.source, _settings.extraCaFile, _settings.limits,
                       &_worker.stopping()};
  return Store(FetchDocument(request));
}

std::optional<TaskEnd> RemoteConfigService::Shortcut(TimeSpan maxCacheAge, DateTime now) {
  std::lock_guard lock(_mutex);
  const bool fresh =
      _info.lastFetchStatus == LastFetchStatus::Success && now < _info.fetchTime + maxCacheAge;
  if (fresh) return TaskEnd::Completed;
  // With throttleSeconds at 60 and a start at 12:00:00, a call at 12:00:30 is refused with
  // 12:01:00 as the end time, and a call at 12:01:00 goes through. Refused calls leave
  // _lastFetchStart alone, so they do not lengthen the wait.
  if (_lastFetchStart &&
      now < *_lastFetchStart + TimeSpan::FromSeconds(_settings.throttleSeconds)) {
    _info.lastFetchStatus = LastFetchStatus::Failure;
    _info.lastFetchFailureReason = FetchFailureReason::Throttled;
    _info.throttledEndTime = *_lastFetchStart + TimeSpan::FromSeconds(_settings.throttleSeconds);
    return TaskEnd::Faulted;
  }
  // Noted before the download, so a fetch that fails is throttled like one that succeeds.
  _lastFetchStart = now;
  _info.lastFetchStatus = LastFetchStatus::Pending;
  return std::nullopt;
}

TaskEnd RemoteConfigService::Store(const FetchResult& result) {
  if (result.outcome == FetchResult::Outcome::Canceled) {
    std::lock_guard lock(_mutex);
    _info.lastFetchStatus = LastFetchStatus::Failure;
    _info.lastFetchFailureReason = FetchFailureReason::Error;
    return TaskEnd::Canceled;
  }
  if (result.outcome == FetchResult::Outcome::Failed)
    return Fail(FetchFailureReason::Error, result.error);
  std::string error;
  // Parsing is done before taking the lock, so readers are not held up. Fail takes the same lock
  // itself and must be called without it.
  std::optional<RemoteConfigValues> values = ParseRemoteDocument(result.body, &error);
  if (!values) return Fail(FetchFailureReason::Error, error);
  std::lock_guard lock(_mutex);
  _fetched = std::move(*values);
  _info.lastFetchStatus = LastFetchStatus::Success;
  _info.fetchTime = _now();
  return TaskEnd::Completed;
}

// Leaves _fetched, _active and the time of the last success as they were.
TaskEnd RemoteConfigService::Fail(FetchFailureReason reason, const std::string& why) {
  Log::Info("Remote configuration: the fetch failed: " + why);
  std::lock_guard lock(_mutex);
  _info.lastFetchStatus = LastFetchStatus::Failure;
  _info.lastFetchFailureReason = reason;
  return TaskEnd::Faulted;
}

bool RemoteConfigService::Activate() {
  std::lock_guard lock(_mutex);
  if (!_fetched) return false;
  // The active set is replaced, not merged: a key absent from the new document falls back to its
  // default.
  _active = std::move(*_fetched);
  // A moved-from optional still holds a value; without the reset a second Activate would overwrite
  // _active with what the move left behind.
  _fetched.reset();
  return true;
}

bool RemoteConfigService::HasKey(std::string_view key) const {
  std::lock_guard lock(_mutex);
  return _active.contains(key) || _defaults.contains(key);
}

std::optional<RemoteConfigValue> RemoteConfigService::GetValue(std::string_view key) const {
  std::lock_guard lock(_mutex);
  // Returned as a copy, so the value stays valid after the lock is released and a later Activate
  // replaces the set.
  if (auto it = _active.find(key); it != _active.end()) return it->second;
  if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
  return std::nullopt;
}

ConfigInfo RemoteConfigService::Info() const {
  std::lock_guard lock(_mutex);
  return _info;
}

}  // namespace engine
