#pragma once

#include <optional>

#include "platform/engine/DateTime.h"

namespace engine {

// Whether the services the remote configuration needs are there: 0 is available.
enum class DependencyStatus {
  Available = 0,
  UnavailableMissing = 3,
  UnavailableOther = 7,
};
const char* DependencyStatusName(DependencyStatus status);

// How an asynchronous task ended.
enum class TaskEnd { Canceled, Faulted, Completed };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// What the service knows about its fetches.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  // When a throttled fetch may be tried again.
  DateTime throttledEndTime;
  // When the last successful fetch ended.
  DateTime fetchTime;
};

}  // namespace engine
