#pragma once

#include <string>

#include "kit/SingletonBase.h"
#include "platform/audio/AudioClip.h"

// The process-wide player of sound effects and music. Until the audio settings exist it plays
// nothing and says so in the log.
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
};
