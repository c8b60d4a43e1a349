/*
 * Keeps a duration as one signed tick count from which the totals and the clock components are
 * worked out on demand. The totals give the whole duration in one unit as a fraction, the
 * components just their own share of it, and comparison goes by ticks.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed duration in ticks of 100 ns. Arithmetic saturates instead of wrapping.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMillisecond = 10'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
  static constexpr TimeSpan Zero() { return TimeSpan(); }

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
  constexpr double TotalMilliseconds() const {
    return static_cast<double>(_ticks) / kTicksPerMillisecond;
  }
  // Components as a clock shows them (days are not part of Hours()).
  constexpr int Days() const { return static_cast<int>(_ticks / (kTicksPerSecond * 86400)); }
  // For 90,061 seconds Days() is 1 and the 25 full hours leave 1 here, while TotalHours() is about
  // 25.02. Division and remainder keep the sign, so -90 seconds reads as -1 minute and -30
  // seconds.
  constexpr int Hours() const { return static_cast<int>(_ticks / (kTicksPerSecond * 3600) % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / (kTicksPerSecond * 60) % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan o) const;
  TimeSpan operator-(TimeSpan o) const;
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace engine
