#pragma once

#include <vector>

namespace engine {

// Mono samples in -1..1 at a sample rate.
struct Pcm {
  int sampleRate = 22050;
  std::vector<float> samples;
  float seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// How a note's loudness moves: up in `attack` seconds, down to `sustain` (of the peak) in
// `decay`, held, and down to silence over the last `release` seconds of the note.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.05f;
};

// One note of a synthesised sound: a wave from `start` for `length` seconds, its frequency
// gliding from `frequency` to `frequency * glide`, at `gain` of full scale.
struct SynthNote {
  float start = 0;
  float length = 0.1f;
  float frequency = 440;
  float gain = 0.5f;
  Wave wave = Wave::Sine;
  Envelope envelope{};
  float glide = 1;
};

// The notes mixed into `seconds` of sound (notes are cut at the end), clipped softly to -1..1.
Pcm RenderNotes(const std::vector<SynthNote>& notes, float seconds, int sampleRate = 22050);

// The frequency of a note counted in semitones from the A at 440 Hz.
float Semitone(float fromA4);

}  // namespace engine
