#pragma once

#include <time.h>

#include <cstdint>

namespace engine {

// CLOCK_MONOTONIC in milliseconds: the same clock in every process of the machine.
inline std::int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

}  // namespace engine
