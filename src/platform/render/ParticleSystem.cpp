/*
 * Tracks whether an effect is playing and for how long; Update ends a non-looping one at its
 * duration.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/Time.h"

namespace engine {

void ParticleSystem::Play() {
  // A repeat call neither restarts nor counts.
  if (_playing) return;
  _playing = true;
  _time = 0;
  ++_playCount;
}

void ParticleSystem::Stop() {
  _playing = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!_playing) return;
  _time += Time::deltaTime();
  if (!loop && _time >= duration) Stop();
}

void ParticleSystem::OnDisable() {
  Stop();
}

}  // namespace engine
