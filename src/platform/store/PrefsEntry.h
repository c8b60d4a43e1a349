#pragma once

#include <string>

namespace engine {

// One preference as the inspector lists it.
struct PrefsEntry {
  std::string key;
  std::string kind;   // "int", "float" or "string"
  std::string value;  // the value as text
};

}  // namespace engine
