/*
 * Plays clips on SDL_mixer channels and numbers each start. Start gets the clip from Chunk, lets
 * the mixer pick a channel and writes a new number at that channel in _channelPlays, where Stop
 * looks it up. A reused channel carries a newer number, so an old handle finds nothing and cannot
 * cut off a later sound.
 */
#include "platform/backend/sdl/SdlMixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Enough for every effect source, the music and a reveal jingle at once.
constexpr int kChannels = 32;

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(ClipSource clips) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() +
                 "); the game plays on silently");
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("Audio: no sound device (") + Mix_GetError() +
                 "); the game plays on silently");
    // Undoes the SDL_InitSubSystem above; no object exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const int channels = Mix_AllocateChannels(kChannels);
  Log::Info(std::string("Audio: sound through ") + SDL_GetCurrentAudioDriver() + ", " +
            std::to_string(channels) + " channels");
  std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio(std::move(clips)));
  audio->_channelPlays.assign(static_cast<size_t>(std::max(channels, 0)), 0);
  return audio;
}

SdlMixerAudio::SdlMixerAudio(ClipSource clips) : _clips(std::move(clips)) {}

SdlMixerAudio::~SdlMixerAudio() {
  // Halting comes first so that no channel is still reading a chunk when it is freed.
  Mix_HaltChannel(-1);
  _chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

uint64_t SdlMixerAudio::Start(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Chunk(clip.name);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || static_cast<size_t>(channel) >= _channelPlays.size()) {
    // Stop could not find a channel outside the table, so a sound there is ended at once.
    if (channel >= 0) Mix_HaltChannel(channel);
    Log::Warning(std::string("Audio: a sound did not start: ") + Mix_GetError());
    return 0;
  }
  // Volume belongs to the channel and outlasts its sound, so each start sets it anew; 0.5 becomes
  // 64 of 128.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  _channelPlays[static_cast<size_t>(channel)] = ++_lastPlay;
  return _lastPlay;
}

void SdlMixerAudio::Stop(uint64_t handle) {
  auto channel = std::find(_channelPlays.begin(), _channelPlays.end(), handle);
  // 0 also marks channels with nothing to stop, so a 0 handle would otherwise match one of them.
  if (handle == 0 || channel == _channelPlays.end()) return;
  Mix_HaltChannel(static_cast<int>(channel - _channelPlays.begin()));
  *channel = 0;
}

Mix_Chunk* SdlMixerAudio::Chunk(const std::string& name) {
  auto known = _chunks.find(name);
  if (known != _chunks.end()) return known->second.get();
  const std::vector<uint8_t> wav = _clips ? _clips(name) : std::vector<uint8_t>{};
  ChunkPtr chunk;
  if (wav.empty())
    Log::Warning("Audio: no sound for the clip " + name + "; it stays silent");
  else
    chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
  if (!wav.empty() && !chunk)
    Log::Warning("Audio: the clip " + name + " does not load (" + Mix_GetError() +
                 "); it stays silent");
  // Failures are stored as null too, which is what keeps them from being loaded and logged again.
  return _chunks.emplace(name, std::move(chunk)).first->second.get();
}

}  // namespace engine
