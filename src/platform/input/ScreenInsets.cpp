/*
 * Reads four comma-separated distances in one pass and gives up at the first character that does
 * not fit.
 */
#include "platform/input/ScreenInsets.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<ScreenInsets> ParseScreenInsets(std::string_view text) {
  std::array<float, 4> values{};
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) {
      if (cursor == end || *cursor != ',') return std::nullopt;
      ++cursor;
    }
    auto [next, ec] = std::from_chars(cursor, end, values[i]);
    // from_chars also accepts "inf" and "nan", so finiteness is checked apart from the parse
    // error.
    if (ec != std::errc() || !std::isfinite(values[i]) || values[i] < 0) return std::nullopt;
    cursor = next;
  }
  if (cursor != end) return std::nullopt;
  return ScreenInsets{values[0], values[1], values[2], values[3]};
}

}  // namespace engine
