#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace engine {

void AudioSource::Play() {
  _playing = true;
  _clipLeft = Duration(clip);
  Record({clip.name, volume, pitch, false});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  _oneShotLeft = std::max(_oneShotLeft, Duration(oneShot));
  Record({oneShot.name, volume * volumeScale, pitch, true});
}

void AudioSource::Stop() {
  _playing = false;
  _clipLeft = 0;
  _oneShotLeft = 0;
}

bool AudioSource::isPlaying() const {
  return _playing || _oneShotLeft > 0;
}

void AudioSource::Update() {
  float dt = Time::unscaledDeltaTime();
  _oneShotLeft = std::max(0.f, _oneShotLeft - dt);
  if (!_playing || loop) return;
  _clipLeft -= dt;
  if (_clipLeft <= 0) _playing = false;
}

void AudioSource::OnDisable() {
  Stop();
}

float AudioSource::Duration(const AudioClip& c) const {
  float speed = std::fabs(pitch);
  return speed > 1e-3f ? c.length / speed : c.length;
}

void AudioSource::Record(AudioPlay play) {
  _history.push_back(std::move(play));
  if (_history.size() > kHistory) _history.pop_front();
}

}  // namespace engine
