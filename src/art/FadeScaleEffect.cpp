/*
 * Plays a short pose and fade animation relative to the pose the object had when it was enabled.
 * OnEnable records that pose and applies the first frame, Update advances the clock up to the
 * duration, and OnDisable restores the pose so that the next play does not start from an altered
 * one.
 */
#include "art/FadeScaleEffect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void FadeScaleEffect::OnEnable() {
  // Looked up each time: a pooled copy starts with the template's references.
  _sprite = GetComponent<engine::SpriteRenderer>();
  _restPosition = transform().localPosition();
  _restScale = transform().localScale();
  _restRotation = transform().localRotation();
  _resting = false;
  _time = 0;
  Apply(0);
}

void FadeScaleEffect::Update() {
  if (_time >= duration) return;
  _time += engine::Time::deltaTime();
  Apply(std::min(progress(), 1.f));
}

void FadeScaleEffect::OnDisable() {
  // Only a recorded pose is put back, and only once.
  if (_resting) return;
  transform().SetLocalPosition(_restPosition);
  transform().SetLocalRotation(_restRotation);
  transform().SetLocalScale(_restScale);
  _resting = true;
}

void FadeScaleEffect::Apply(float p) {
  // Fast at first, then slowing: at p = 0.5 this is 0.75, so a scale from 0.6 to 1.7 has reached
  // 1.425.
  const float eased = 1 - (1 - p) * (1 - p);
  const float scale = engine::Lerp(scaleFrom, scaleTo, eased);
  transform().SetLocalScale({_restScale.x * scale, _restScale.y * scale, _restScale.z});
  transform().SetLocalPosition(_restPosition + engine::Vec3(move * eased));
  transform().SetLocalRotation(_restRotation + turnDegrees * eased);
  // With fadeFrom at 0.3 and p at 0.65 the opacity is 1 - 0.35 / 0.7 = 0.5.
  const float fade = p <= fadeFrom ? 1 : 1 - (p - fadeFrom) / std::max(1 - fadeFrom, 1e-3f);
  if (_sprite) _sprite->color.a = std::clamp(fade, 0.f, 1.f);
}
