/*
 * Awake records the local transform, and ResetState then writes back the chosen parts on each
 * enable and disable. An animator is switched off at once and on again through a delayed action.
 */
#include "ui/ResetOnEnable.h"

#include "kit/Coroutines.h"
#include "platform/engine/Transform.h"

void ResetOnEnable::Awake() {
  const engine::Transform& t = transform();
  scale = t.localScale();
  rot = t.localRotation();
  pos = t.localPosition();
  isSaved = true;
  _anim = GetComponent<engine::Animator>();
}

void ResetOnEnable::ResetState() {
  if (_anim) RestartAnimator();
  // Before Awake has recorded the values there is nothing to restore.
  if (!isSaved) return;
  engine::Transform& t = transform();
  if (isScale) t.SetLocalScale(isScaleSaved ? scale : engine::Vec3{1, 1, 1});
  if (isRotation) t.SetLocalRotation(isRotSaved ? rot : 0);
  if (isPos) t.SetLocalPosition(isPosSaved ? pos : engine::Vec3{});
}

void ResetOnEnable::RestartAnimator() {
  _anim->SetEnabled(false);
  Coroutines::ActionDelayed([anim = _anim] {
    if (anim) anim->SetEnabled(true);
  });
}
