#pragma once

#include <string>

namespace engine {

// The advertising-identifier plug-in's file: one identifier, one line.
class AdvertisingIdStore {
 public:
  // The kept identifier, or empty when there is none. A file that does not hold one is kept
  // once as path + "_unreadable" and counts as none.
  static std::string Load(const std::string& path);
  // Writes the identifier atomically (a temporary file renamed over the old one).
  static bool Save(const std::string& path, const std::string& identifier);
};

}  // namespace engine
