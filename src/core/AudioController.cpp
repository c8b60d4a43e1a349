#include "core/AudioController.h"

#include "platform/engine/Log.h"

void AudioController::PlaySound(const engine::AudioClip& clip, float /*pitch*/, float /*volume*/) {
  if (clip.name.empty()) return;
  engine::Log::Info("AudioController: sound " + clip.name + " not played (no audio output yet)");
}

void AudioController::PlaySound(const SoundData& data) {
  PlaySound(data.clip, data.pitch, data.volume);
}
