#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"

// What the scene sets on a reset-on-show: per kind whether it is reset, and whether to the value
// it had when created (else to the neutral one: position and angle zero, scale one).
struct ResetOnEnableSettings {
  bool isScale = false;
  bool isScaleSaved = false;
  bool isRotation = false;
  bool isRotSaved = false;
  bool isPos = false;
  bool isPosSaved = false;
};

// Puts its object back as it was each time it is shown or hidden, so that an animation cut short
// does not show on the next showing: its animator restarts (off now, on again next frame) and the
// chosen local values are restored.
class ResetOnEnable : public engine::Component, public ResetOnEnableSettings {
 public:
  // The local values at creation.
  engine::Vec3 scale{1, 1, 1};
  float rot = 0;
  engine::Vec3 pos{};
  bool isSaved = false;

  void Awake() override;
  void OnEnable() override { ResetState(); }
  void OnDisable() override { ResetState(); }

 private:
  void ResetState();
  void RestartAnimator();

  engine::Ref<engine::Animator> _anim;
};
