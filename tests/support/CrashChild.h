#pragma once

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/store/PrefsStore.h"
#include "platform/store/child/MonotonicMs.h"

// The common part of the crash tests' child programs, which stand in for a running game.
namespace crash_child {

// The store of the data folder named by `DATA_DIR BASE_MS`, and the base time; null, with the
// reason on stderr, for other arguments or a store that does not open.
inline std::unique_ptr<engine::PrefsStore> OpenStore(int argc, char** argv, std::int64_t* base) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR BASE_MS\n", argv[0]);
    return nullptr;
  }
  *base = std::strtoll(argv[2], nullptr, 10);
  std::string error;
  auto store = engine::PrefsStore::Open(argv[1], &error);
  if (!store) std::fprintf(stderr, "%s\n", error.c_str());
  return store;
}

// Runs `step` about once a millisecond, says "ready" once after 2.5 s of its own time and goes
// on until killed; gives up after a minute (the test is gone) and returns the exit code 3.
inline int RunUntilKilled(const std::function<void()>& step) {
  constexpr std::int64_t kReadyAfterMs = 2500;
  constexpr std::int64_t kGiveUpAfterMs = 60000;
  const timespec pause{0, 1000000};
  const std::int64_t start = engine::MonotonicMs();
  bool ready = false;
  for (std::int64_t now = start; now - start < kGiveUpAfterMs; now = engine::MonotonicMs()) {
    step();
    if (!ready && now - start >= kReadyAfterMs) {
      std::puts("ready");
      std::fflush(stdout);
      ready = true;
    }
    nanosleep(&pause, nullptr);
  }
  return 3;
}

}  // namespace crash_child
