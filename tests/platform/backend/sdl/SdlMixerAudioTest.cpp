/*
 * Runs SdlMixerAudio against SDL drivers that need no sound card, chosen through the environment
 * before Open. Clips come from a loader function that returns WAV bytes by name. The tests check
 * that failures show up as a null output, a handle of 0 and a log line, never as a crash.
 */
#include "platform/backend/sdl/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/Synth.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/Log.h"

using namespace engine;

namespace {

// Runs with SDL's audio driver set for the test, and puts the environment back.
class SdlMixerAudioTest : public ::testing::Test {
 protected:
  // Call it before Open, which is where the driver takes effect. The final 1 replaces a value
  // already in the environment.
  void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  ~SdlMixerAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  // Gives the three cases a loader can meet: a proper WAV, bytes that are no WAV, and an empty
  // result for an unknown name.
  static std::vector<uint8_t> Clips(const std::string& name) {
    if (name == "tone") return EncodeWav(RenderNotes({{.length = 0.2f}}, 0.2f));
    if (name == "garbage") return {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'};
    return {};
  }

  LogCapture log;
};

TEST_F(SdlMixerAudioTest, WithoutADeviceTheGamePlaysOnSilently) {
  UseDriver("no-such-driver");
  EXPECT_EQ(SdlMixerAudio::Open(Clips), nullptr);
  EXPECT_EQ(log.Count("Audio: no sound device"), 1);
  EXPECT_TRUE(log.Contains("the game plays on silently"));
}

TEST_F(SdlMixerAudioTest, ClipsPlayAndStopAndBadClipsStaySilent) {
  UseDriver("dummy");
  auto audio = SdlMixerAudio::Open(Clips);
  ASSERT_NE(audio, nullptr) << "the dummy driver always opens";
  const uint64_t tone = audio->Start({"tone", 0.2f}, 1, false);
  const uint64_t looping = audio->Start({"tone", 0.2f}, 0.5f, true);
  EXPECT_NE(tone, 0u);
  EXPECT_NE(looping, tone);
  audio->Stop(looping);
  audio->Stop(looping);  // already stopped: nothing happens
  // Two attempts per clip show that a failure is remembered: both return 0, yet the log has one
  // line for each clip.
  for (const char* bad : {"garbage", "missing"})
    for (int attempt = 0; attempt < 2; ++attempt)
      EXPECT_EQ(audio->Start({bad, 0.2f}, 1, false), 0u) << bad;
  EXPECT_EQ(log.Count("Audio: the clip garbage does not load"), 1) << "tried once";
  EXPECT_EQ(log.Count("Audio: no sound for the clip missing"), 1);
}

TEST_F(SdlMixerAudioTest, MoreSoundsThanChannelsAreRefusedWithoutHarm) {
  UseDriver("dummy");
  auto audio = SdlMixerAudio::Open(Clips);
  ASSERT_NE(audio, nullptr);
  int started = 0;
  // Looping keeps the sounds from ending and freeing a channel, so the first 32 get a handle and
  // the other 8 get 0.
  for (int i = 0; i < 40; ++i) started += audio->Start({"tone", 0.2f}, 1, true) != 0 ? 1 : 0;
  EXPECT_EQ(started, 32);
  EXPECT_TRUE(log.Contains("Audio: a sound did not start"));
}

}  // namespace
