/*
 * Masks a log line in three passes over the same text: the secrets known at construction as
 * literal text, then UUID shapes, then the values of settings with telling names.
 */
#include "platform/sdk/logcapture/LogRedactor.h"

#include <regex>

#include "platform/engine/LogSecrets.h"

namespace logcapture {
namespace {

const std::regex& UuidPattern() {
  static const std::regex pattern(
      "[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}");
  return pattern;
}

// A name that holds a secret, its separator, then the value (up to a space, quote or delimiter).
const std::regex& SecretSettingPattern() {
  static const std::regex pattern(
      "([A-Za-z_]*(?:token|key|password|passwd|secret)[A-Za-z_]*[\"']?\\s*[=:]\\s*[\"']?)"
      "[^\\s\"'&,;]+",
      std::regex::icase);
  return pattern;
}

}  // namespace

LogRedactor::LogRedactor() : _secrets(engine::LogSecrets::All()) {}

std::string LogRedactor::Redact(std::string_view line) const {
  std::string masked = MaskSecrets(std::string(line));
  masked = std::regex_replace(masked, UuidPattern(), std::string(kIdMask));
  // $1 puts the name and separator back: "api_key=abc123;" becomes "api_key=[masked];".
  return std::regex_replace(masked, SecretSettingPattern(), "$1" + std::string(kMask));
}

std::string LogRedactor::MaskSecrets(std::string line) const {
  for (const std::string& secret : _secrets) {
    // The search goes on behind the inserted mask, so a secret that is itself part of "[masked]"
    // is not found there again without end.
    for (size_t at = line.find(secret); at != std::string::npos;
         at = line.find(secret, at + kMask.size()))
      line.replace(at, secret.size(), kMask);
  }
  return line;
}

}  // namespace logcapture
