#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// The number a whole text spells (invariant, '.' as the decimal point); nothing for any other
// text, trailing characters included.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return value;
}
