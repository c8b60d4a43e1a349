/*
 * Converts between 100 ns ticks and calendar dates, Unix seconds and ISO 8601 text. Calendar work
 * goes through std::chrono's day count, moved from its 1970 origin to year 1. Adding a span goes
 * through operator+, which keeps the result in the valid range.
 */
#include "platform/engine/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;

// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
  // The day count starts at 1970-01-01; adding 621355968000000000 / 864000000000 = 719162 moves
  // the origin to 0001-01-01.
  auto days = std::chrono::sys_days(std::chrono::year(y) / m / d).time_since_epoch().count();
  return days + DateTime::kUnixEpochTicks / kTicksPerDay;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime(kUnixEpochTicks) + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay +
                  (hour * 3600LL + minute * 60LL + second) * TimeSpan::kTicksPerSecond;
  return DateTime(std::clamp<int64_t>(ticks, 0, kMaxTicks));
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  int y, mo, d, h, mi, s, consumed = 0;
  std::string str(text);
  // The widths are upper limits, so a one-digit month would also match; demanding 19 consumed
  // characters rejects it and makes substr(19) below valid.
  if (std::sscanf(str.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) !=
          6 ||
      consumed != 19)
    return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(mo),
                                  std::chrono::day(d)};
  if (!ymd.ok() || y < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
  std::string_view rest = text.substr(19);
  int64_t fraction = 0;
  if (!rest.empty() && rest[0] == '.') {
    rest.remove_prefix(1);
    // The first fraction digit is worth 1000000 ticks, so ".25" adds 2000000 + 500000. After seven
    // digits the scale is 0, and further digits are accepted without effect.
    int64_t scale = TimeSpan::kTicksPerSecond / 10;
    if (rest.empty() || rest[0] < '0' || rest[0] > '9') return std::nullopt;
    while (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') {
      fraction += (rest[0] - '0') * scale;
      scale /= 10;
      rest.remove_prefix(1);
    }
  }
  if (rest == "Z") rest.remove_prefix(1);
  if (!rest.empty()) return std::nullopt;
  return FromCivil(y, mo, d, h, mi, s) + TimeSpan(fraction);
}

DateTime DateTime::SystemUtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(kUnixEpochTicks + ticks);
}

std::string DateTime::ToIso8601() const {
  // The epoch lies on a day boundary, so both divisions are consistent; dates before 1970 give a
  // negative day count.
  int64_t days = _ticks / kTicksPerDay - kUnixEpochTicks / kTicksPerDay;
  std::chrono::year_month_day ymd{std::chrono::sys_days(std::chrono::days(days))};
  int64_t inDay = _ticks % kTicksPerDay;
  int64_t secs = inDay / TimeSpan::kTicksPerSecond;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ",
                static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<long long>(secs / 3600),
                static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60),
                static_cast<long long>(inDay % TimeSpan::kTicksPerSecond));
  return buf;
}

DateTime DateTime::operator+(TimeSpan span) const {
  int64_t r;
  if (__builtin_add_overflow(_ticks, span.Ticks(), &r) || r < 0 || r > kMaxTicks) {
    Log::Warning("DateTime out of range: result clamped");
    // The start is in range, so a positive span can only leave it at the top and a negative one at
    // the bottom.
    return DateTime(span.Ticks() > 0 ? kMaxTicks : 0);
  }
  return DateTime(r);
}

}  // namespace engine
