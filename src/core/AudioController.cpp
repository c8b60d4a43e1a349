/*
 * Plays effects on pooled sources and music on a source of its own, and notes each started clip in
 * a short history. AwakeSingleton builds the name map and the music source; PlayMusic uses that
 * source without a test, so it must not run earlier. The PlaySound overloads all end in the one
 * taking a clip, which applies the player's choice and the replay guard. PlayItemReveal takes a
 * pooled source directly and plays only its closing sound through PlaySound.
 */
#include "core/AudioController.h"

#include <algorithm>
#include <cmath>

#include "kit/Coroutines.h"
#include "persistence/PlayerPrefsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {

constexpr const char* kSoundKey = "isSound";
constexpr const char* kMusicKey = "isMusic";
// A clip does not start again sooner than this after it last started.
constexpr float kReplayGuard = 0.05f;
// A reveal this close to the normal jingle's length takes exactly that length.
constexpr float kRevealSnap = 0.14f;

void NameAfterClip(SoundData& data) {
  if (data.name.empty() && !data.clip.name.empty()) data.name = data.clip.name;
}

}  // namespace

bool AudioController::isSoundAllowed() {
  return PlayerPrefsManager::GetBool(kSoundKey, true);
}

void AudioController::isSoundAllowed(bool allowed) {
  PlayerPrefsManager::SetBool(kSoundKey, allowed);
}

bool AudioController::isMusicAllowed() {
  return PlayerPrefsManager::GetBool(kMusicKey, true);
}

// The choice is stored first because PlayMusic reads it back before starting a track. Switching
// off passes an empty name, which means stop.
void AudioController::isMusicAllowed(bool allowed) {
  PlayerPrefsManager::SetBool(kMusicKey, allowed);
  PlayMusic(allowed ? _musicAutoPlay : std::string());
}

void AudioController::AwakeSingleton() {
  _sourcesPool.clear();
  _snd.clear();
  for (const SoundData& sound : _sounds) AddSound(sound);
  // Tracks are named in place, since PlayMusic searches _music itself; effects are copied into
  // _snd instead.
  for (SoundData& track : _music) NameAfterClip(track);
  _musicSource = gameObject()->AddComponent<engine::AudioSource>();
  _musicSource->loop = true;
}

// Taken by value so that a missing name can be filled in without touching _sounds. With two equal
// names the first one stays and the second is logged and dropped.
void AudioController::AddSound(SoundData sound) {
  NameAfterClip(sound);
  if (_snd.contains(sound.name)) {
    engine::Log::Error("### [AudioController]: Duplicate sound clip identifiers!");
    return;
  }
  _snd.emplace(sound.name, std::move(sound));
}

void AudioController::Start() {
  if (!_musicAutoPlay.empty()) PlayMusic(_musicAutoPlay);
}

void AudioController::PlaySound(const engine::AudioClip& clip, float pitch, float volume) {
  if (!isSoundAllowed() || clip.name.empty()) return;
  const float now = engine::Time::time();
  // The start value far in the past lets a clip's first play through the guard. Times are kept per
  // clip name, so sounds that share a clip also share the guard.
  float& last = _playtimes.try_emplace(clip.name, -1000.f).first->second;
  // A refused play leaves `last` alone: after a start at 2.00 s, a call at 2.04 is dropped and one
  // at 2.06 plays.
  if (now - last <= kReplayGuard) return;
  last = now;
  engine::AudioSource* source = GetFreeSource();
  source->clip = clip;
  source->pitch = pitch > 0 ? pitch : 1;
  source->volume = volume > 0 ? volume : 1;
  source->loop = false;
  source->Play();
  Started(clip.name);
}

void AudioController::PlaySound(const std::string& clipName, float pitch) {
  auto found = _snd.find(clipName);
  if (found != _snd.end()) PlaySound(found->second.clip, pitch, found->second.volume);
}

void AudioController::PlaySound(const SoundData& data) {
  PlaySound(data.clip, data.pitch, data.volume);
}

engine::AudioSource* AudioController::GetFreeSource() {
  if (_sourcesPool.size() > static_cast<size_t>(POOL_LIMIT)) return _sourcesPool.back().get();
  for (const auto& source : _sourcesPool)
    if (!source->isPlaying()) return source.get();
  _sourcesPool.emplace_back(gameObject()->AddComponent<engine::AudioSource>());
  return _sourcesPool.back().get();
}

void AudioController::PlayMusic(const std::string& name) {
  // Asking for the track that is already playing leaves it running instead of starting it over.
  if (_musicSource->isPlaying() && _musicPlaying == name) {
    engine::Log::Info("Music already playing");
    return;
  }
  // Handled before the permission check: when music is switched off the choice is already stored
  // as off, and the check would return without stopping the track.
  if (name.empty()) {
    _musicSource->Stop();
    return;
  }
  if (!isMusicAllowed()) {
    engine::Log::Info("Music is not allowed");
    return;
  }
  _musicPlaying = name;
  auto track = std::find_if(_music.begin(), _music.end(),
                            [&](const SoundData& entry) { return entry.name == name; });
  if (track == _music.end()) return;
  _musicSource->clip = track->clip;
  _musicSource->volume = track->volume;
  _musicSource->loop = true;
  _musicSource->Play();
  Started(track->clip.name);
}

void AudioController::SetMusic(const std::string& music) {
  _musicAutoPlay = music;
}

void AudioController::PlayItemReveal(float itemRevealTime) {
  if (!isSoundAllowed()) return;
  const float normal = _itemRevealNormal1.length;
  // With a normal jingle of 2 s, a request for 2.1 s becomes exactly 2 s and uses that jingle,
  // while 2.5 s uses the long one, stopped after 2.5 s. The next line caps the time at the long
  // jingle's length.
  float t = std::fabs(itemRevealTime - normal) <= kRevealSnap ? normal : itemRevealTime;
  t = std::min(t, _itemRevealLong1.length);
  engine::Ref<engine::AudioSource> source(GetFreeSource());
  source->clip = t > normal ? _itemRevealLong1 : _itemRevealNormal1;
  source->pitch = 1;
  source->volume = 1;
  source->loop = false;
  source->Play();
  Started(source->clip.name);
  // The action runs `t` seconds later, when the source or the controller may be gone, so it holds
  // both as Ref and tests them first.
  engine::Ref<AudioController> self(this);
  Coroutines::ActionDelayed(
      [self, source] {
        if (source) source->Stop();
        if (self) self->PlaySound(self->_itemRevealNormal2, 1, 1);
      },
      t);
}

std::string AudioController::MusicPlaying() const {
  // The source is tested because there is none until AwakeSingleton has run.
  return _musicSource && _musicSource->isPlaying() ? _musicPlaying : std::string();
}

void AudioController::Started(const std::string& clipName) {
  _history.push_back(clipName);
  // One removal is enough to hold the limit, as each call adds a single entry.
  if (_history.size() > kHistory) _history.pop_front();
}
