#include "core/AudioController.h"

#include <set>
#include <string>

#include "platform/engine/Log.h"

void AudioController::PlaySound(const engine::AudioClip& clip, float /*pitch*/, float /*volume*/) {
  if (clip.name.empty()) return;
  _history.push_back(clip.name);
  if (_history.size() > kHistory) _history.pop_front();
  // Once per sound, so that ticking items do not fill the log.
  static std::set<std::string> reported;
  if (reported.insert(clip.name).second)
    engine::Log::Info("AudioController: sound " + clip.name + " not played (no audio output yet)");
}

void AudioController::PlaySound(const SoundData& data) {
  PlaySound(data.clip, data.pitch, data.volume);
}
