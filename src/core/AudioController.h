#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "kit/SingletonBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"

// A named sound effect or music track with its volume and pitch.
struct SoundData {
  std::string name;
  engine::AudioClip clip;
  float volume = 1;
  float pitch = 1;
};

// What the scene gives the audio controller: its effects and tracks by name, the track played at
// start and when music is switched back on, and the reveal jingles.
struct AudioControllerSettings {
  std::vector<SoundData> _sounds;
  std::vector<SoundData> _music;
  std::string _musicAutoPlay;
  engine::AudioClip _itemRevealNormal1;
  engine::AudioClip _itemRevealNormal2;
  engine::AudioClip _itemRevealLong1;
};

// The process-wide player of sound effects and music. Effects play on a pool of sources (a new
// one only while every source is busy, at most POOL_LIMIT + 1), and a clip never starts again
// within 0.05 s of game time. Music plays on one looping source. The player's choices, sound and
// music on or off, are stored ("isSound", "isMusic", both on at first).
class AudioController : public SingletonMono<AudioController>, public AudioControllerSettings {
 public:
  using SoundData = ::SoundData;
  static constexpr int POOL_LIMIT = 15;
  // How many of the sounds started lately history() keeps.
  static constexpr size_t kHistory = 64;

  static bool isSoundAllowed();
  static void isSoundAllowed(bool allowed);
  static bool isMusicAllowed();
  // Stores the choice, then starts _musicAutoPlay (on) or stops the music (off).
  void isMusicAllowed(bool allowed);

  void PlaySound(const engine::AudioClip& clip, float pitch, float volume);
  // The named effect with that pitch and its own volume; an unknown name plays nothing.
  void PlaySound(const std::string& clipName, float pitch);
  void PlaySound(const SoundData& data);
  // Starts the named track, looping; an empty name stops the music.
  void PlayMusic(const std::string& name);
  // The track played at start and when music is switched back on; starts and stops nothing.
  void SetMusic(const std::string& music);
  // The reveal jingle of about `itemRevealTime` seconds, then its closing sound.
  void PlayItemReveal(float itemRevealTime);
  engine::AudioSource* GetFreeSource();

  // The clips started lately, oldest first.
  const std::deque<std::string>& history() const { return _history; }
  // The track the music source plays, empty when it is silent.
  std::string MusicPlaying() const;
  size_t PoolSize() const { return _sourcesPool.size(); }

  void Start() override;

 protected:
  void AwakeSingleton() override;

 private:
  void AddSound(SoundData sound);
  void Started(const std::string& clipName);

  std::vector<engine::Ref<engine::AudioSource>> _sourcesPool;
  std::map<std::string, SoundData> _snd;
  std::map<std::string, float> _playtimes;
  engine::Ref<engine::AudioSource> _musicSource;
  std::string _musicPlaying;
  std::deque<std::string> _history;
};
