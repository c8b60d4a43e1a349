/*
 * Times a source's sounds by its own countdowns, apart from any device. Play and PlayOneShot set
 * the timers, Update runs them down and isPlaying reads them, so the answer does not depend on an
 * output being installed. Handles from the output are kept only to stop the sounds later.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/Time.h"

namespace engine {

void AudioSource::Play() {
  StopHeard(_clipHeard);
  _playing = true;
  _clipLeft = Duration(clip);
  Record({clip.name, volume, pitch, false});
  if (AudioOutput* output = AudioOutput::Current()) _clipHeard = output->Start(clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  // Overlapping one-shots share one timer, which keeps the longest: with 2 s left, a new 0.5 s
  // sound leaves it at 2 s.
  _oneShotLeft = std::max(_oneShotLeft, Duration(oneShot));
  Record({oneShot.name, volume * volumeScale, pitch, true});
  AudioOutput* output = AudioOutput::Current();
  if (!output) return;
  // The oldest one-shots have long ended; only the latest are worth stopping.
  if (_oneShotsHeard.size() >= kHistory) _oneShotsHeard.erase(_oneShotsHeard.begin());
  _oneShotsHeard.push_back(output->Start(oneShot, volume * volumeScale, false));
}

void AudioSource::Stop() {
  _playing = false;
  _clipLeft = 0;
  _oneShotLeft = 0;
  StopHeard(_clipHeard);
  for (uint64_t& heard : _oneShotsHeard) StopHeard(heard);
  _oneShotsHeard.clear();
}

void AudioSource::StopHeard(uint64_t& handle) {
  if (handle == 0) return;
  if (AudioOutput* output = AudioOutput::Current()) output->Stop(handle);
  handle = 0;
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

// A pitch near zero would make the division blow up, so the plain length is used; at pitch -2 a 3
// s clip lasts 1.5 s.
float AudioSource::Duration(const AudioClip& c) const {
  float speed = std::fabs(pitch);
  return speed > 1e-3f ? c.length / speed : c.length;
}

void AudioSource::Record(AudioPlay play) {
  _history.push_back(std::move(play));
  if (_history.size() > kHistory) _history.pop_front();
}

}  // namespace engine
