#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

// What the scene sets on a flying particle effect.
struct MovingParticleEffectSettings {
  // Seconds the object stays after arrival.
  float postDelay = 1;
  // World units per second.
  float speed = 2;
};

// A particle effect that flies in a straight line to a target, following the target if it moves,
// stops emitting on arrival and deactivates its object (a pooled effect) `postDelay` later.
class MovingParticleEffect : public engine::Component, public MovingParticleEffectSettings {
 public:
  MovingParticleEffect() = default;
  // A copy finds its own particle system when it is created; only the settings are copied.
  MovingParticleEffect(const MovingParticleEffect& other);

  // Starts a flight from here to the target.
  void Follow(engine::GameObject* to);
  // Seconds the flight takes, fixed when it starts.
  float timeMove() const { return _timeMove; }
  bool isPlaying() const { return _isPlaying; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> _followTo;
  engine::Ref<engine::ParticleSystem> _p;
  float _timeMove = 0;
  float _timer = 0;
  bool _isPlaying = false;
  engine::Vec2 _posStart;
};
