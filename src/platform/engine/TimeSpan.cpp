/*
 * Builds, adds and subtracts durations, with a logged warning and the limit of the 64-bit range
 * where a result does not fit.
 */
#include "platform/engine/TimeSpan.h"

#include <cmath>
#include <limits>

#include "platform/engine/Log.h"

namespace engine {
namespace {

int64_t Saturated(bool positive) {
  Log::Warning("TimeSpan overflow: result saturated");
  return positive ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  double ticks = std::round(seconds * kTicksPerSecond);
  if (std::isnan(ticks)) return TimeSpan();
  // The bound lies just inside the int64_t range, about 9.223e18, so the cast below is defined.
  if (ticks >= 9.2e18 || ticks <= -9.2e18) return TimeSpan(Saturated(ticks > 0));
  return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
  int64_t r;
  // A sum overflows only when both signs agree, so the sign of o gives the direction.
  if (__builtin_add_overflow(_ticks, o._ticks, &r)) return TimeSpan(Saturated(o._ticks > 0));
  return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan o) const {
  int64_t r;
  if (__builtin_sub_overflow(_ticks, o._ticks, &r)) return TimeSpan(Saturated(o._ticks < 0));
  return TimeSpan(r);
}

}  // namespace engine
