#pragma once

#include <optional>
#include <string>

#include "platform/sdk/consent/ConsentChoice.h"

namespace consent {

// The player's choice kept in a small JSON file ({"ads":true,"analytics":false}) in the data
// folder. A file that cannot be read as a choice is moved aside once, unchanged, as
// PATH + "_unreadable" (an earlier copy is kept), and counts as no choice.
class ConsentStore {
 public:
  static constexpr const char* kFileName = "consent.json";

  // The stored choice; nullopt when there is none or it is unreadable.
  static std::optional<ConsentChoice> Load(const std::string& path);
  // Written whole to a temporary file, then renamed over the old one; false (logged) on failure.
  static bool Save(const std::string& path, const ConsentChoice& choice);
  // Forgets the stored choice; false (logged) when the file stays.
  static bool Forget(const std::string& path);
};

}  // namespace consent
