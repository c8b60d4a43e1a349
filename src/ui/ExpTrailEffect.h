#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

// What the scene sets on the experience trail.
struct ExpTrailEffectSettings {
  // World units per second.
  float _speed = 12;
  // Seconds at the target before the particles stop, then seconds until it deactivates.
  float _timeStay = 1;
  float _timeParticleWait = 2;
};

// A particle trail that flies from where it is shown to the experience indicator of the shown
// world's HUD (following it while the camera moves), stays there a moment, stops its particles and
// makes the HUD's star pulse, then lets the particles die out and deactivates (back to its pool).
class ExpTrailEffect : public engine::Component, public ExpTrailEffectSettings {
 public:
  // Arrived when nearer than this, in world units.
  static constexpr float kArriveDistance = 0.1f;

  engine::Vec3 _target{};
  float _timer = 0;
  bool _isPlay = false;

  void OnEnable() override;
  void Update() override;

 private:
  // The HUD's experience indicator in world space, at this object's depth.
  engine::Vec3 HudTarget() const;
  void FindParticles();
  void Arrive();

  std::vector<engine::Ref<engine::ParticleSystem>> _anims;
  bool _isAnimsFound = false;
};
