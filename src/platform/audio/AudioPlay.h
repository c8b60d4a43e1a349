#pragma once

#include <string>

namespace engine {

// One sound an audio source started: what, how loud, how high, and whether as a one-shot.
struct AudioPlay {
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool oneShot = false;
  bool operator==(const AudioPlay&) const = default;
};

}  // namespace engine
