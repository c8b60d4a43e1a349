/*
 * Reads a stored text as a boolean, an integer or a floating-point number at each call, without
 * caching the result. The number readers trim first and then demand that the parse uses up the
 * text, so no reader throws or reports an error.
 */
#include "platform/sdk/remote/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

// The range from tab to carriage return is codes 9 to 13, line feed included.
bool IsWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool RemoteConfigValue::BooleanValue() const {
  static constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
  return std::any_of(kTrue.begin(), kTrue.end(),
                     [&](std::string_view t) { return EqualsIgnoringCase(_text, t); });
}

int64_t RemoteConfigValue::LongValue() const {
  std::string_view text = TrimWhiteSpace(_text);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12abc" parses as 12 but stops before the end, so it gives 0, as does a number beyond 64 bits.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

double RemoteConfigValue::DoubleValue() const {
  std::string_view text = TrimWhiteSpace(_text);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  bool whole = ec == std::errc() && end == text.data() + text.size();
  // The parser accepts "inf" and "nan", hence the finite test.
  return whole && std::isfinite(value) ? value : 0;
}

}  // namespace engine
