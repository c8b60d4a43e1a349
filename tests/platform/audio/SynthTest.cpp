/*
 * Checks the sound path in two halves: notes rendered to float samples, then samples encoded as
 * the bytes of a WAV file. The first tests look at sample counts and peaks, not exact waveforms.
 * The last reads the header back field by field at its byte offsets.
 */
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/audio/WavFile.h"

using namespace engine;

namespace {

// Reads a number stored lowest byte first: 0x22, 0x56 gives 0x5622, which is 22050. The count must
// be at most 4 to fit the result.
uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// The loudest sample in [from, to), whatever its sign. An end past the last sample is cut off, and
// an empty range gives 0.
float Peak(const Pcm& pcm, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to && i < pcm.samples.size(); ++i)
    peak = std::max(peak, std::fabs(pcm.samples[i]));
  return peak;
}

TEST(Synth, ASoundLastsWhatWasAskedAndItsNotesSoundWhereTheyArePut) {
  const Pcm pcm =
      RenderNotes({{.start = 0.2f, .length = 0.1f, .frequency = 440, .gain = 0.5f}}, 0.5f, 8000);
  // At 8000 samples a second, 0.5 s is 4000 samples, and the note from 0.2 to 0.3 s covers 1600 to
  // 2400.
  EXPECT_EQ(pcm.samples.size(), 4000u);
  EXPECT_FLOAT_EQ(pcm.seconds(), 0.5f);
  EXPECT_EQ(Peak(pcm, 0, 1600), 0.f) << "silent before the note";
  EXPECT_GT(Peak(pcm, 1600, 2400), 0.2f);
  EXPECT_EQ(Peak(pcm, 2400, 4000), 0.f) << "silent after it";
  EXPECT_LE(Peak(pcm, 0, 4000), 1.f);
}

TEST(Synth, EveryWaveStaysWithinFullScaleEvenWhenNotesPileUp) {
  for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Noise}) {
    // Six notes of gain 0.9 start together and could add up to 5.4 without limiting.
    std::vector<SynthNote> notes(6, SynthNote{.length = 0.2f, .gain = 0.9f, .wave = wave});
    const Pcm pcm = RenderNotes(notes, 0.2f);
    EXPECT_LT(Peak(pcm, 0, pcm.samples.size()), 1.f) << static_cast<int>(wave);
    EXPECT_GT(Peak(pcm, 0, pcm.samples.size()), 0.5f) << static_cast<int>(wave);
  }
}

TEST(Synth, SemitonesCountFromTheA) {
  EXPECT_FLOAT_EQ(Semitone(0), 440);
  EXPECT_FLOAT_EQ(Semitone(12), 880);
  EXPECT_NEAR(Semitone(3), 523.25f, 0.01f);
}

TEST(WavFile, TheHeaderDescribesSixteenBitMonoAndTheDataFollows) {
  Pcm pcm;
  pcm.sampleRate = 22050;
  pcm.samples = {0.f, 1.f, -1.f, 0.5f};
  const std::vector<uint8_t> wav = EncodeWav(pcm);
  ASSERT_EQ(wav.size(), 44u + 8);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Little(wav, 20, 2), 1u);  // PCM
  EXPECT_EQ(Little(wav, 22, 2), 1u);  // mono
  EXPECT_EQ(Little(wav, 24, 4), 22050u);
  EXPECT_EQ(Little(wav, 28, 4), 44100u);
  EXPECT_EQ(Little(wav, 34, 2), 16u);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(Little(wav, 40, 4), 8u);
  // Samples start at byte 44, two bytes each, so 46 holds 1.0 and 48 holds -1.0. Both scale by
  // 32767, so -32768 does not appear here.
  EXPECT_EQ(Little(wav, 46, 2), 32767u);
  EXPECT_EQ(static_cast<int16_t>(Little(wav, 48, 2)), -32767);
}

}  // namespace
