// A stand-in for a running game in the crash test: writes the monotonic clock into the store
// as fast as a game would until it is killed.

#include "support/CrashChild.h"

int main(int argc, char** argv) {
  std::int64_t base = 0;
  auto store = crash_child::OpenStore(argc, argv, &base);
  if (!store) return 1;
  return crash_child::RunUntilKilled(
      [&] { store->SetInt("crash_clock_ms", static_cast<int>(engine::MonotonicMs() - base)); });
}
