/*
 * Composes the game's sounds and music from notes instead of loading audio files. Recipes maps
 * each name to a length and a function that builds its notes; Render looks up the name and passes
 * both to engine::RenderNotes. Merge, Reveal, Music and Arpeggio build their note lists from Tone
 * and NoiseBurst. Pitches are given in semitones from A at 440 Hz and times in seconds from the
 * start of the sound. Nothing here draws random numbers, so a name gives the same notes each time.
 */
#include "game/GameSounds.h"

#include <cmath>
#include <functional>
#include <map>

namespace game_sounds {
namespace {

using engine::Envelope;
using engine::Semitone;
using engine::SynthNote;
using engine::Wave;
using Notes = std::vector<SynthNote>;

constexpr Envelope kPluck{0.003f, 0.08f, 0.35f, 0.08f};
constexpr Envelope kBell{0.002f, 0.2f, 0.25f, 0.15f};
constexpr Envelope kPad{0.15f, 0.3f, 0.7f, 0.4f};
constexpr Envelope kHit{0.001f, 0.03f, 0.2f, 0.05f};

// A note `semitones` from the A at 440 Hz.
SynthNote Tone(float start, float length, float semitones, float gain, Wave wave = Wave::Sine,
               Envelope envelope = kPluck, float glide = 1) {
  return {start, length, Semitone(semitones), gain, wave, envelope, glide};
}

SynthNote NoiseBurst(float start, float length, float gain) {
  return {start, length, 1000, gain, Wave::Noise, kHit, 1};
}

// The notes one after the other, `spacing` seconds apart, each ringing for `length`.
void Arpeggio(Notes& notes, float start, float spacing, float length,
              std::initializer_list<float> semitones, float gain, Wave wave = Wave::Triangle) {
  // Spacing and length are independent, so notes overlap when length is larger. With spacing 0.09
  // and length 0.5, four notes start at 0, 0.09, 0.18 and 0.27 and the last ends at 0.77.
  float at = start;
  for (float s : semitones) {
    notes.push_back(Tone(at, length, s, gain, wave, kBell));
    at += spacing;
  }
}

// The four merge sounds climb: each a little higher and brighter than the one before.
Notes Merge(int step) {
  // Step 0 has root 3 and plays 3, 10 and 22; step 3 has root 9 and plays 9, 16 and 28. The top
  // note's gain grows from 0.08 to 0.32, which makes the later steps brighter. The last notes end
  // at 0.4 s, the length in the recipes.
  const float root = 3 + 2.f * static_cast<float>(step);
  Notes notes{
      Tone(0, 0.18f, root, 0.35f, Wave::Triangle, kPluck),
      Tone(0.07f, 0.33f, root + 7, 0.3f, Wave::Triangle, kBell),
      Tone(0.07f, 0.33f, root + 19, 0.08f * static_cast<float>(step + 1), Wave::Sine, kBell)};
  return notes;
}

// A drum roll over a rising tone, climbing an octave a second.
Notes Reveal(float seconds) {
  Notes notes;
  // Ten hits a second: 2.4 s gives 24, the last at 2.3 s, so its 0.06 s fits inside the sound.
  const int beats = static_cast<int>(seconds * 10);
  for (int beat = 0; beat < beats; ++beat) notes.push_back(NoiseBurst(beat * 0.1f, 0.06f, 0.12f));
  // The glide is the ratio of end pitch to start pitch, so an octave a second is 2 to the power of
  // seconds: about 5.3 for 2.4 s.
  notes.push_back(Tone(0, seconds, -9, 0.2f, Wave::Triangle, kPad, std::pow(2.f, seconds)));
  return notes;
}

// A looping track: per bar a chord held, its root on every beat and an arpeggio in eighths.
Notes Music(const std::vector<std::vector<float>>& bars, float barSeconds, Wave lead) {
  // Each chord needs at least one note, as chord[0] is the bass and the arpeggio takes a remainder
  // by the chord's size.
  Notes notes;
  const float beat = barSeconds / 4;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    const float start = static_cast<float>(bar) * barSeconds;
    const std::vector<float>& chord = bars[bar];
    for (float s : chord) notes.push_back(Tone(start, barSeconds, s - 12, 0.09f, Wave::Sine, kPad));
    for (int b = 0; b < 4; ++b)
      notes.push_back(Tone(start + b * beat, beat * 0.9f, chord[0] - 24, 0.22f, Wave::Triangle));
    // The index wraps round the chord and the second half of the bar moves up an octave. The chord
    // {3, 7, 10} gives 3, 7, 10, 3, then 19, 22, 15, 19.
    for (int e = 0; e < 8; ++e)
      notes.push_back(Tone(start + e * beat / 2, beat * 0.45f,
                           chord[e % chord.size()] + (e / 4) * 12, 0.07f, lead, kPluck));
  }
  return notes;
}

struct Recipe {
  float seconds;
  std::function<Notes()> notes;
};

// Built once, on first use. The entries hold functions, so notes are made only when a sound is
// rendered.
const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes{
      {"item_tick",
       {0.1f, [] { return Notes{Tone(0, 0.08f, 27, 0.18f, Wave::Sine, kHit, 0.9f)}; }}},
      {"merge_1", {0.4f, [] { return Merge(0); }}},
      {"merge_2", {0.4f, [] { return Merge(1); }}},
      {"merge_3", {0.4f, [] { return Merge(2); }}},
      {"merge_4", {0.4f, [] { return Merge(3); }}},
      {"crate_spawn",
       {0.3f,
        [] {
          // A glide of 0.5 lets the low tone fall an octave, under a short burst of noise for the
          // impact.
          return Notes{Tone(0, 0.25f, -26, 0.6f, Wave::Sine, kPluck, 0.5f),
                       NoiseBurst(0, 0.08f, 0.25f)};
        }}},
      {"crate_unpack",
       {0.3f,
        [] {
          Notes notes{NoiseBurst(0, 0.12f, 0.3f)};
          Arpeggio(notes, 0.04f, 0.05f, 0.2f, {3, 7, 10, 15}, 0.18f, Wave::Square);
          return notes;
        }}},
      {"level_up",
       {0.9f,
        [] {
          Notes notes;
          Arpeggio(notes, 0, 0.09f, 0.5f, {3, 7, 10, 15}, 0.3f);
          // The chord enters at 0.36 s, where a fifth arpeggio note would fall, and lasts exactly
          // to the end at 0.9 s.
          for (float s : {3.f, 7.f, 10.f})
            notes.push_back(Tone(0.36f, 0.54f, s + 12, 0.12f, Wave::Sine, kBell));
          return notes;
        }}},
      {"new_item",
       {0.8f,
        [] {
          Notes notes;
          Arpeggio(notes, 0, 0.06f, 0.45f, {10, 14, 17, 22, 26}, 0.18f, Wave::Sine);
          notes.push_back(Tone(0, 0.8f, -2, 0.2f, Wave::Triangle, kPad));
          return notes;
        }}},
      {"purchase",
       {0.35f,
        [] {
          return Notes{Tone(0, 0.08f, 14, 0.2f, Wave::Square, kHit),
                       Tone(0.08f, 0.27f, 19, 0.2f, Wave::Square, kBell)};
        }}},
      {"reward",
       {0.7f,
        [] {
          Notes notes;
          for (float s : {3.f, 7.f, 10.f, 15.f})
            notes.push_back(Tone(0, 0.7f, s, 0.15f, Wave::Triangle, kBell));
          Arpeggio(notes, 0.1f, 0.05f, 0.3f, {22, 27, 31, 34}, 0.08f, Wave::Sine);
          return notes;
        }}},
      {"button_click",
       {0.06f,
        [] {
          return Notes{NoiseBurst(0, 0.02f, 0.2f), Tone(0, 0.05f, 15, 0.25f, Wave::Sine, kHit)};
        }}},
      {"item_reveal", {0.9f, [] { return Reveal(0.9f); }}},
      {"item_reveal_long", {2.4f, [] { return Reveal(2.4f); }}},
      {"item_reveal_end",
       {0.4f,
        [] {
          Notes notes{NoiseBurst(0, 0.1f, 0.3f)};
          for (float s : {3.f, 7.f, 10.f})
            notes.push_back(Tone(0, 0.4f, s, 0.2f, Wave::Triangle, kBell));
          return notes;
        }}},
      // C, A minor, F, G at 120 beats a minute.
      {"music_world1",
       {8,
        [] {
          // Four bars of 2 s fill the 8 s of the recipe. Change either number with the other, or
          // the loop gets a gap or a cut.
          return Music({{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}}, 2, Wave::Triangle);
        }}},
      // D minor, B flat, F, C, a little slower.
      {"music_world2",
       {9.6f,
        [] {
          return Music({{5, 8, 12}, {1, 5, 8}, {-4, 0, 3}, {3, 7, 10}}, 2.4f, Wave::Sine);
        }}},
  };
  return recipes;
}

}  // namespace

std::vector<std::string> Names() {
  std::vector<std::string> names;
  // The map is ordered by key, so the names come out alphabetically, not in the order written
  // above.
  for (const auto& [name, recipe] : Recipes()) names.push_back(name);
  return names;
}

// An unknown name gives nullopt. Nothing is cached: each call composes and renders the sound
// again.
std::optional<engine::Pcm> Render(const std::string& name) {
  auto found = Recipes().find(name);
  if (found == Recipes().end()) return std::nullopt;
  return engine::RenderNotes(found->second.notes(), found->second.seconds);
}

}  // namespace game_sounds
