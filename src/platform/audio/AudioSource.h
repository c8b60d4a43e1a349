#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlay.h"
#include "platform/engine/Component.h"

namespace engine {

// A sound source: it keeps what it plays and for how long, so callers can ask whether it is busy,
// and is heard through the installed AudioOutput when there is one. Sounds run on real time; a
// clip lasts its length divided by the pitch. Deactivating the object stops it.
class AudioSource : public Component {
 public:
  static constexpr size_t kHistory = 32;

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  // Plays `clip` from its start (until Stop when looping).
  void Play();
  // Plays another clip over whatever plays, scaled by volumeScale; `clip` is unchanged.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void Stop();
  // The clip or a one-shot still sounds.
  bool isPlaying() const;
  // The sounds started lately, oldest first.
  const std::deque<AudioPlay>& history() const { return _history; }

  void Update() override;
  void OnDisable() override;

 private:
  float Duration(const AudioClip& c) const;
  void Record(AudioPlay play);
  // Stops what the output plays under `handle` and forgets the handle.
  static void StopHeard(uint64_t& handle);

  std::deque<AudioPlay> _history;
  bool _playing = false;
  float _clipLeft = 0;
  float _oneShotLeft = 0;
  // What the output plays for this source (0: nothing).
  uint64_t _clipHeard = 0;
  std::vector<uint64_t> _oneShotsHeard;
};

}  // namespace engine
