/*
 * Plays a burst when its world levels up: Play rewinds the clock, Update advances it, and Apply
 * turns progress into scale, rotation and fade.
 */
#include "ui/LevelUpBurst.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void LevelUpBurst::Awake() {
  _image = GetComponent<engine::Image>();
  // Starting at the end keeps the burst invisible and playing() false until Play.
  _time = duration;
  Apply(1);
}

void LevelUpBurst::OnEnable() {
  engine::Ref<LevelUpBurst> self(this);
  _levels = GameEvents::onLevelUp.Listen([self](const std::string& world, int) {
    if (self && world == self->_world) self->Play();
  });
}

void LevelUpBurst::OnDisable() {
  _levels.Reset();
}

void LevelUpBurst::Play() {
  _time = 0;
  Apply(0);
  if (_star && !_starTrigger.empty()) _star->SetTrigger(_starTrigger);
}

void LevelUpBurst::Update() {
  if (!playing()) return;
  _time = std::min(_time + engine::Time::deltaTime(), duration);
  Apply(duration > 0 ? _time / duration : 1);
}

void LevelUpBurst::Apply(float p) {
  // Fast start, slow end: p = 0.5 gives 0.75, by default a scale of 1.775.
  const float eased = 1 - (1 - p) * (1 - p);
  const float scale = scaleFrom + (scaleTo - scaleFrom) * eased;
  transform().SetLocalScale({scale, scale, 1});
  transform().SetLocalRotation(turnDegrees * eased);
  if (_image) _image->color.a = 1 - p;
}
