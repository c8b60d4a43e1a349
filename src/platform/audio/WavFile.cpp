/*
 * Builds the file front to back in one byte vector: a 44-byte header with its sizes worked out
 * beforehand, then the samples. Nothing is patched afterwards, so the order and widths of the
 * fields are the format itself.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

void Text(std::vector<uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// Puts the low byte first whatever the machine's own order: 44 in 4 bytes becomes 2C 00 00 00.
void Little(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
  constexpr uint32_t kHeader = 44, kBytesPerSample = 2;
  const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * kBytesPerSample);
  const auto rate = static_cast<uint32_t>(pcm.sampleRate);
  std::vector<uint8_t> out;
  out.reserve(kHeader + dataBytes);
  Text(out, "RIFF");
  // This size leaves out the file's first 8 bytes: 10 samples give 36 + 20 = 56.
  Little(out, kHeader - 8 + dataBytes, 4);
  Text(out, "WAVEfmt ");
  Little(out, 16, 4);                      // format chunk size
  Little(out, 1, 2);                       // PCM
  Little(out, 1, 2);                       // mono
  Little(out, rate, 4);                    // samples per second
  Little(out, rate * kBytesPerSample, 4);  // bytes per second
  Little(out, kBytesPerSample, 2);         // bytes per frame
  Little(out, 16, 2);                      // bits per sample
  Text(out, "data");
  Little(out, dataBytes, 4);
  for (float sample : pcm.samples) {
    const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
    Little(out, static_cast<uint16_t>(value), 2);
  }
  return out;
}

}  // namespace engine
