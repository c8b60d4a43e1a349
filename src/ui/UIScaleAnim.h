#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"

// What the scene sets on a scale pulse.
struct UIScaleAnimSettings {
  // The scale over one pass, at 0..1 of it.
  engine::AnimationCurve _anim = engine::AnimationCurve::Linear(0, 1, 1, 1);
  // The curve's value is multiplied by this.
  float _maxValue = 1;
  bool _isLoop = true;
  // Seconds of game time per pass.
  float _time = 2;
};

// Scales its object by a curve from each time it is shown: pass after pass while looping, else
// once, ending on the curve's last value.
class UIScaleAnim : public engine::Component, public UIScaleAnimSettings {
 public:
  float timer = 0;
  bool isPlay = false;

  // The scale for t (0..1 of a pass).
  void Set(float t);

  void OnEnable() override;
  void Update() override;
};
