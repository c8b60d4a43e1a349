/*
 * Flies an effect to its target, then stops the particles and later deactivates the object. Follow
 * fixes the start point and duration, and Update picks the phase from the time elapsed since.
 */
#include "core/MovingParticleEffect.h"

#include "platform/engine/Time.h"

MovingParticleEffect::MovingParticleEffect(const MovingParticleEffect& other)
    : Component(other), MovingParticleEffectSettings(other) {}

void MovingParticleEffect::Awake() {
  _p = GetComponent<engine::ParticleSystem>();
}

void MovingParticleEffect::Follow(engine::GameObject* to) {
  _followTo = to;
  _isPlaying = true;
  _timer = 0;
  _posStart = transform().position().xy();
  const float distance =
      to ? engine::Vec2::Distance(_posStart, to->transform().position().xy()) : 0;
  _timeMove = speed > 0 ? distance / speed : 0;
}

void MovingParticleEffect::Update() {
  if (!_followTo) return;
  _timer += engine::Time::deltaTime();
  if (_timeMove > 0 && _timer <= _timeMove) {
    const engine::Vec2 target = _followTo->transform().position().xy();
    // The target is read anew each frame while the duration stays fixed, so one that moves away is
    // approached faster, not reached later.
    transform().SetPosition(engine::Vec2::Lerp(_posStart, target, _timer / _timeMove));
    return;
  }
  if (_isPlaying) {
    _isPlaying = false;
    if (_p) _p->Stop();
  }
  if (_timer > _timeMove + postDelay) gameObject()->SetActive(false);
}
