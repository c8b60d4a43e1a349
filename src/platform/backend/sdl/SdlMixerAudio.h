#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace engine {

// The audio sources heard through SDL_mixer. Each clip is loaded, once, from the WAV bytes the
// clip source gives for its name; a clip without bytes, or whose bytes do not load, stays silent
// (said once in the log). Main thread only.
//
//   auto audio = engine::SdlMixerAudio::Open(wavOfClip);
//   if (audio) engine::AudioOutput::Set(audio.get());  // ... and Set(nullptr) before it goes
class SdlMixerAudio : public AudioOutput {
 public:
  // The WAV file of the clip of that name; empty when there is none.
  using ClipSource = std::function<std::vector<uint8_t>(const std::string& name)>;

  // Opens the sound device, or logs one line and returns null when there is none (a server, a
  // display without sound): the game then plays on silently.
  static std::unique_ptr<SdlMixerAudio> Open(ClipSource clips);
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;
  ~SdlMixerAudio() override;

  uint64_t Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(uint64_t handle) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  explicit SdlMixerAudio(ClipSource clips);
  // The loaded clip, null when it cannot be had (not tried again).
  Mix_Chunk* Chunk(const std::string& name);

  ClipSource _clips;
  std::map<std::string, ChunkPtr> _chunks;
  // The handle of the sound each channel was last given.
  std::vector<uint64_t> _channelPlays;
  uint64_t _lastPlay = 0;
};

}  // namespace engine
