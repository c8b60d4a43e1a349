/*
 * Runs a flight that starts over on each activation: OnEnable resets the timer and the play flag,
 * and Update re-aims and moves the object until it is near its target. From then on the timer
 * decides, first calling Arrive and later deactivating the object. The timer only advances on
 * frames spent near the target, so a target that moves away pauses it and resumes the flight.
 */
#include "ui/ExpTrailEffect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/UIController.h"

engine::Vec3 ExpTrailEffect::HudTarget() const {
  const engine::Vec3 here = transform().position();
  const UIController* hud = UIController::instance();
  // Without a HUD the target is the object's own position, so the distance is 0 and it counts as
  // arrived at once.
  const engine::Vec2 target = hud ? hud->ExpWorldPos() : here.xy();
  return {target.x, target.y, here.z};
}

void ExpTrailEffect::OnEnable() {
  _target = HudTarget();
  _timer = 0;
  _isPlay = true;
}

void ExpTrailEffect::Update() {
  const float dt = engine::Time::deltaTime();
  // The indicator stays on the screen while the camera reframes, so its world point moves.
  _target = HudTarget();
  const engine::Vec3 here = transform().position();
  const engine::Vec2 toTarget = _target.xy() - here.xy();
  const float distance = toTarget.Length();
  if (distance >= kArriveDistance) {
    // Never past the target, so a long frame cannot make it overshoot back and forth.
    const engine::Vec2 step = toTarget.Normalized() * std::min(dt * _speed, distance);
    transform().SetPosition({here.x + step.x, here.y + step.y, here.z});
    return;
  }
  _timer += dt;
  // Arrive clears _isPlay, so it runs once per activation although the time condition stays true.
  // With the default settings it runs after 1 second at the target, and the object deactivates
  // after 3.
  if (_timer >= _timeStay && _isPlay) Arrive();
  if (_timer >= _timeStay + _timeParticleWait) gameObject()->SetActive(false);
}

void ExpTrailEffect::Arrive() {
  _isPlay = false;
  FindParticles();
  for (const auto& particles : _anims)
    if (particles) particles->Stop();
  if (UIController* hud = UIController::instance()) hud->PlayAnimStarScale();
}

void ExpTrailEffect::FindParticles() {
  // The children are searched once, inactive ones included, and the list is kept for later
  // activations. Particle systems added afterwards are not picked up.
  if (_isAnimsFound) return;
  for (engine::ParticleSystem* p :
       gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
    _anims.emplace_back(p);
  _isAnimsFound = true;
}
