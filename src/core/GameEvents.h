#pragma once

#include <string>

#include "platform/engine/Event.h"

class BoxView;

// What happens in the worlds' economies, announced for whoever wants to hear it (statistics,
// progress reports); each event names its world.
struct GameEvents {
  // Two items merged into one of `grade`.
  static inline engine::Event<const std::string&, int> onItemsMerged;
  // Experience raised the level to `level` (counted from 0), once per raise.
  static inline engine::Event<const std::string&, int> onLevelUp;
  // A merge made `grade`, the best grade merged so far on that world (raised before onItemsMerged).
  static inline engine::Event<const std::string&, int> onNewHighestGrade;
  // A tap on the crate button that advanced the crate timer (the field had a free place).
  static inline engine::Event<const std::string&> onCrateButtonTapped;
  // A placed crate opened: a mystery or gift crate before it rolls its grade, any other after its
  // item is out.
  static inline engine::Event<const std::string&, const BoxView&> onCrateOpened;
};
