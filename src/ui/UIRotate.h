#pragma once

#include "platform/engine/Component.h"

// Turns its object about z at `speed` degrees per second of game time (negative: clockwise).
class UIRotate : public engine::Component {
 public:
  float speed = -20;

  void Update() override;
};
