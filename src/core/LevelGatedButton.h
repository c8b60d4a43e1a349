#pragma once

#include <string>

#include "platform/engine/GameObject.h"

// From which level of which world something unlocks.
struct LevelGate {
  // The 0-based level of dependentWorld from which it is unlocked.
  int availableFromLevel = 0;
  // The world whose level unlocks it.
  std::string dependentWorld;

  // Whether dependentWorld has reached that level; false for a world without gameplay.
  bool IsReached() const;
};

// A button shown from a level of a world on.
struct LevelGatedButton : LevelGate {
  engine::Ref<engine::GameObject> _button;

  // Shows the button exactly when its level is reached; nothing without a button.
  void Sync() const;
};
