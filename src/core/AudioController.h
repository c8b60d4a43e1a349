#pragma once

#include <deque>
#include <string>

#include "kit/SingletonBase.h"
#include "platform/audio/AudioClip.h"

// The process-wide player of sound effects and music. Until the audio settings exist it plays
// nothing: it says so in the log (once per sound) and keeps the names it was asked to play.
class AudioController : public SingletonMono<AudioController> {
 public:
  // A named sound effect with its volume and pitch.
  struct SoundData {
    std::string name;
    engine::AudioClip clip;
    float volume = 1;
    float pitch = 1;
  };

  void PlaySound(const engine::AudioClip& clip, float pitch, float volume);
  void PlaySound(const SoundData& data);

  // The sounds asked for lately, oldest first.
  const std::deque<std::string>& history() const { return _history; }

 private:
  static constexpr size_t kHistory = 64;
  std::deque<std::string> _history;
};
