#pragma once

#include <string>

#include "core/LevelGatedButton.h"

// What the scene sets on a world-switch button: the level that unlocks it.
using WorldButtonObjSettings = LevelGate;

// A world-switch button, shown from the level that unlocks it.
struct WorldButtonObj : LevelGatedButton {
  // The world the button opens.
  std::string worldName;
};
