#pragma once

#include "platform/engine/Component.h"

// Deactivates its object `time` seconds of game time after each activation, so that a pooled
// effect becomes free again.
class DisableByTimer : public engine::Component {
 public:
  float time = 1;

  void OnEnable() override;

 private:
  engine::Routine DisableLater();
};
