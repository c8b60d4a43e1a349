#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/TimeSpan.h"

namespace engine {

// A calendar date and time in ticks of 100 ns since 0001-01-01 00:00:00, without a time zone.
// The valid range ends at 9999-12-31 23:59:59.9999999; arithmetic clamps to it with a warning.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Null when the ticks lie outside the valid range.
  static std::optional<DateTime> FromTicks(int64_t ticks);
  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);
  // Parses "YYYY-MM-DDTHH:MM:SS" with an optional fraction and an optional "Z".
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  // The real current UTC time (the game reads time through its Clock instead).
  static DateTime SystemUtcNow();
  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(kMaxTicks); }

  constexpr int64_t Ticks() const { return _ticks; }
  std::string ToIso8601() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}
  int64_t _ticks = 0;
};

}  // namespace engine
