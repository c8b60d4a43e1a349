#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

// What the scene sets on the crate button's smooth fill.
struct FillEaseSettings {
  // Seconds in which the fill closes about two thirds of the way to its target.
  float easeTime = 0.12f;
};

// Moves its image's fill towards the amount it is given a little every frame, so the crate
// button fills smoothly between the HUD's refreshes and after a tap; a fall (the timer starting
// over once a crate dropped) shows at once, as does the first amount. Scaled time.
class FillEase : public engine::Component, public FillEaseSettings {
 public:
  // A fall by more than this is a restart, not a step back.
  static constexpr float kRestart = 0.25f;

  engine::Ref<engine::Image> _image;

  void SetTarget(float amount);
  float target() const { return _target; }

  void Update() override;

 private:
  float _target = 0;
  float _shown = 0;
  bool _started = false;
};
