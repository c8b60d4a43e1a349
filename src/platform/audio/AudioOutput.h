#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace engine {

// Where the audio sources are heard. A back end with a sound device installs one; without one
// (headless, tests) the sources only keep what they played. Main thread only.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Starts the clip; returns a handle for Stop, 0 when nothing sounds (no such clip, no device).
  virtual uint64_t Start(const AudioClip& clip, float volume, bool loop) = 0;
  // Stops the sound started under `handle`, if it still plays; other sounds are untouched.
  virtual void Stop(uint64_t handle) = 0;

  // The installed output, or null.
  static AudioOutput* Current();
  // Installs `output` (null removes it); the caller keeps it alive while installed.
  static void Set(AudioOutput* output);
};

}  // namespace engine
