#pragma once

#include "platform/engine/Component.h"

// Hides its object once the tutorial has reached stepRequired; it starts looking a
// moment after the object first shows, and then looks every frame.
class DisableByTutorial : public engine::Component {
 public:
  static constexpr float kFirstLook = 0.25f;

  int stepRequired = 0;
  float timer = 0;

  void Update() override;
};
