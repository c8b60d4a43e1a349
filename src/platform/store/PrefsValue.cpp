/*
 * Turns a stored preference into text and names its kind, both chosen by the alternative the
 * variant currently holds.
 */
#include "platform/store/PrefsValue.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

template <typename Number>
std::string NumberText(Number number) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

const char* PrefsKindName(const PrefsValue& value) {
  // The order must match the alternatives of PrefsValue, since the variant's index picks the name:
  // a float has index 1 and gives "float".
  static constexpr const char* kNames[] = {"int", "float", "string"};
  return kNames[value.index()];
}

std::string PrefsValueText(const PrefsValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (const float* number = std::get_if<float>(&value)) return NumberText(*number);
  return NumberText(std::get<int>(value));
}

}  // namespace engine
