#pragma once

#include <string>

#include "platform/engine/Event.h"

// What happens in the worlds' economies, announced for whoever wants to hear it (statistics,
// progress reports); each event names its world.
struct GameEvents {
  // Two items merged into one of `grade`.
  static inline engine::Event<const std::string&, int> onItemsMerged;
  // Experience raised the level to `level` (counted from 0), once per raise.
  static inline engine::Event<const std::string&, int> onLevelUp;
};
