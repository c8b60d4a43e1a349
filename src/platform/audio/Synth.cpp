/*
 * Renders notes into samples by plain addition. RenderNotes makes a silent buffer, AddNote adds
 * each note's wave times its envelope and gain, and tanh then bends the finished sum into range.
 * The bend must come last: applied per note, the sum could leave -1..1 again.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

// Release scales whatever level the earlier stages gave, so even a note shorter than its attack
// fades out. With the default envelope and a 0.1 s note, t = 0.075 gives 0.6 * 0.025 / 0.05 = 0.3.
float Level(const Envelope& e, float t, float length) {
  float level = e.sustain;
  if (t < e.attack)
    level = t / e.attack;
  else if (t < e.attack + e.decay)
    level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  const float left = length - t;
  if (left < e.release) level *= std::max(0.f, left / e.release);
  return level;
}

float WaveAt(Wave wave, float phase, uint32_t& noise) {
  const float cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi_v<float> * cycle);
    case Wave::Triangle:
      return 4 * std::fabs(cycle - 0.5f) - 1;
    case Wave::Square:
      return cycle < 0.5f ? 1.f : -1.f;
    case Wave::Saw:
      return 2 * cycle - 1;
    case Wave::Noise:
      // Steps once per sample whatever the phase; the top 24 bits map to -1 up to just under 1.
      noise = noise * 1664525u + 1013904223u;
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
  }
  return 0;
}

void AddNote(const SynthNote& note, Pcm& pcm) {
  const auto first = static_cast<size_t>(std::max(0.f, note.start) * pcm.sampleRate);
  const auto count = static_cast<size_t>(note.length * pcm.sampleRate);
  const float dt = 1.f / pcm.sampleRate;
  uint32_t noise = 22222u + static_cast<uint32_t>(note.frequency);
  // The glide, as a factor per sample.
  const double step = count > 0 ? std::pow(static_cast<double>(note.glide), 1.0 / count) : 1;
  double frequency = note.frequency;
  float phase = 0;
  for (size_t i = 0; i < count && first + i < pcm.samples.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    pcm.samples[first + i] +=
        note.gain * Level(note.envelope, t, note.length) * WaveAt(note.wave, phase, noise);
    // Phase is summed up rather than taken from t, so the wave has no jumps while the glide
    // changes the frequency.
    phase += static_cast<float>(frequency) * dt;
    if (phase > 1) phase -= std::floor(phase);
    frequency *= step;
  }
}

}  // namespace

Pcm RenderNotes(const std::vector<SynthNote>& notes, float seconds, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.samples.assign(static_cast<size_t>(std::max(0.f, seconds) * sampleRate + 0.5f), 0.f);
  for (const SynthNote& note : notes) AddNote(note, pcm);
  for (float& sample : pcm.samples) sample = std::tanh(sample);
  return pcm;
}

float Semitone(float fromA4) {
  return 440.f * std::pow(2.f, fromA4 / 12);
}

}  // namespace engine
