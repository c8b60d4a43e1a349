#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The values that must never leave the device in a copy of the log: keys, passwords, identifiers
// and access tokens. Whoever holds such a value registers it; a log copy masks every occurrence.
// Any thread.
class LogSecrets {
 public:
  // Values shorter than kMinLength are not kept (they would mask ordinary words).
  static constexpr size_t kMinLength = 4;

  static void Add(std::string_view value);
  // The registered values, longest first.
  static std::vector<std::string> All();
  // Forgets every value (a test's fresh start).
  static void Clear();
};

}  // namespace engine
