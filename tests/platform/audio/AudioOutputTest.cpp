/*
 * Follows a sound from an AudioSource to the AudioOutput installed with AudioOutput::Set. A
 * recording output notes what is started and which handles are stopped. The tests then compare
 * those lists with the source's own history, which is kept with or without an output.
 */
#include "platform/audio/AudioOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Hears what the sources start and stop.
class RecordingOutput : public AudioOutput {
 public:
  uint64_t Start(const AudioClip& clip, float volume, bool loop) override {
    started.push_back(clip.name + (loop ? " loop" : "") + " " + std::to_string(volume));
    // Handles count up from 1, so the stop lists in the tests can name sounds by their order of
    // starting.
    return ++last;
  }
  void Stop(uint64_t handle) override { stopped.push_back(handle); }

  std::vector<std::string> started;
  std::vector<uint64_t> stopped;
  uint64_t last = 0;
};

class AudioOutputTest : public testing_support::EngineTest {
 protected:
  AudioOutputTest() {
    source = engine.CreateGameObject("audio")->AddComponent<AudioSource>();
    AudioOutput::Set(&output);
  }
  // The output is a member of the test, so it is unset before it is destroyed.
  ~AudioOutputTest() override { AudioOutput::Set(nullptr); }

  RecordingOutput output;
  AudioSource* source;
};

TEST_F(AudioOutputTest, TheSourceIsHeardAndStopsWhatItStarted) {
  source->clip = {"theme", 8};
  source->loop = true;
  source->volume = 0.5f;
  source->Play();
  source->PlayOneShot({"coin", 0.2f});
  source->Stop();
  // The one-shot passes no scale of its own, so it is heard at the source's volume of 0.5.
  EXPECT_EQ(output.started, (std::vector<std::string>{"theme loop 0.500000", "coin 0.500000"}));
  EXPECT_EQ(output.stopped, (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(source->history().size(), 2u) << "the source still keeps what it played";
}

TEST_F(AudioOutputTest, PlayingAgainStopsTheClipBeforeStartingIt) {
  source->clip = {"merge", 0.4f};
  source->Play();
  source->Play();
  EXPECT_EQ(output.started.size(), 2u);
  // Handle 1 is the first play; the second, handle 2, is still sounding.
  EXPECT_EQ(output.stopped, (std::vector<uint64_t>{1}));
}

TEST_F(AudioOutputTest, WithoutAnOutputTheSourceOnlyRecords) {
  AudioOutput::Set(nullptr);
  source->clip = {"merge", 0.4f};
  source->Play();
  source->Stop();
  EXPECT_TRUE(output.started.empty());
  EXPECT_TRUE(output.stopped.empty());
  EXPECT_EQ(source->history().size(), 1u);
}

}  // namespace
