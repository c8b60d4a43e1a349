#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// One value of the remote configuration: a text, or a boolean kept as its text.
class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;
  explicit RemoteConfigValue(std::string text) : _text(std::move(text)) {}
  explicit RemoteConfigValue(bool value) : _text(value ? "true" : "false"), _isBoolean(true) {}

  const std::string& StringValue() const { return _text; }
  bool isBoolean() const { return _isBoolean; }
  // True for "1", "true", "t", "yes", "y", "on" in any letter case; false for every other text
  // ("0", "false", "f", "no", "n", "off", the empty text and texts that are not booleans).
  bool BooleanValue() const;
  // The whole text (surrounding white space aside) as a 64-bit integer; 0 when it is not one.
  int64_t LongValue() const;
  // The whole text (surrounding white space aside) as a finite number; 0 when it is not one.
  double DoubleValue() const;

  bool operator==(const RemoteConfigValue&) const = default;

 private:
  std::string _text;
  bool _isBoolean = false;
};

// Keys to values; looked up by string_view without making a string.
using RemoteConfigValues = std::map<std::string, RemoteConfigValue, std::less<>>;

// The text without the white space around it.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace engine
