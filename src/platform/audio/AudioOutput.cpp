/*
 * Holds the one program-wide output pointer, not owned and null until Set is called.
 */
#include "platform/audio/AudioOutput.h"

namespace engine {
namespace {

AudioOutput* installed = nullptr;

}  // namespace

AudioOutput* AudioOutput::Current() {
  return installed;
}

void AudioOutput::Set(AudioOutput* output) {
  installed = output;
}

}  // namespace engine
