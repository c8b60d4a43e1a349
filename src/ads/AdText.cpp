/*
 * Formats flags and numbers for log lines; numbers are narrowed to float first, so 0.1 prints as
 * "0.1".
 */
#include "ads/AdText.h"

#include <charconv>

namespace AdNetworks {

std::string BoolText(bool value) {
  return value ? "True" : "False";
}

std::string NumberText(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  return ec == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace AdNetworks
