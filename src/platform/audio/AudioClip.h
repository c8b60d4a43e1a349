#pragma once

#include <string>

namespace engine {

// A sound by name, with its length in seconds at pitch 1.
struct AudioClip {
  std::string name;
  float length = 0;
  bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
