#pragma once

#include <chrono>
#include <functional>

namespace engine {

// How soon a change is committed without Save(), and the clock that measures it.
struct PrefsStoreOptions {
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  std::chrono::milliseconds flushDelay{1000};
  Clock clock = [] { return std::chrono::steady_clock::now(); };
  // Without the background flush thread nothing commits on its own: a test drives the flush
  // through CommitPendingIfDue alone.
  bool backgroundFlush = true;
};

}  // namespace engine
