#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Synth.h"

namespace engine {

// The samples as a WAV file: RIFF, PCM, 16-bit, mono.
std::vector<uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace engine
