#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace logcapture {

// Masks what must not leave the device in a copy of the log: every value registered with
// engine::LogSecrets, every UUID-shaped identifier (the advertising id among them), and the value
// of any "name=value" or "name: value" whose name speaks of a token, key, password or secret.
class LogRedactor {
 public:
  static constexpr std::string_view kMask = "[masked]";
  static constexpr std::string_view kIdMask = "[id]";

  // Takes a snapshot of the registered secrets.
  LogRedactor();
  std::string Redact(std::string_view line) const;

 private:
  std::string MaskSecrets(std::string line) const;

  std::vector<std::string> _secrets;
};

}  // namespace logcapture
