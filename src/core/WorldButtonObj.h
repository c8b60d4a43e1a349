#pragma once

#include <string>

#include "platform/engine/GameObject.h"

// A world-switch button and the level that unlocks it.
struct WorldButtonObj {
  // The world the button opens.
  std::string worldName;
  engine::Ref<engine::GameObject> _button;
  // The 0-based level of dependentWorld from which the button is shown.
  int availableFromLevel = 0;
  // The world whose level unlocks the button.
  std::string dependentWorld;
};
