// A stand-in for a running game in the crash test: writes the monotonic clock into the store
// as fast as a game would, says "ready" after 2.5 s of its own time and runs until killed.

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/store/PrefsStore.h"
#include "platform/store/child/MonotonicMs.h"

namespace {

constexpr std::int64_t kReadyAfterMs = 2500;
constexpr std::int64_t kGiveUpAfterMs = 60000;  // the test is gone; do not run forever

void PauseOneMillisecond() {
  const timespec pause{0, 1000000};
  nanosleep(&pause, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR BASE_MS\n", argv[0]);
    return 2;
  }
  const std::int64_t base = std::strtoll(argv[2], nullptr, 10);
  std::string error;
  auto store = engine::PrefsStore::Open(argv[1], &error);
  if (!store) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const std::int64_t start = engine::MonotonicMs();
  bool ready = false;
  for (std::int64_t now = start; now - start < kGiveUpAfterMs; now = engine::MonotonicMs()) {
    store->SetInt("crash_clock_ms", static_cast<int>(now - base));
    if (!ready && now - start >= kReadyAfterMs) {
      std::puts("ready");
      std::fflush(stdout);
      ready = true;
    }
    PauseOneMillisecond();
  }
  return 3;
}
