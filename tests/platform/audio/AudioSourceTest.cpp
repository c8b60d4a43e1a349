/*
 * Checks how long an AudioSource counts as playing and what it writes to its history. The tests
 * start clips, step the engine's frames by hand and then ask the source. Length, pitch, looping,
 * stopping and hiding decide when a sound ends.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  AudioSourceTest() {
    source = engine.CreateGameObject("audio")->AddComponent<AudioSource>();
    Frame();
  }
  AudioSource* source;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthInRealTime) {
  source->clip = {"merge", 0.5f};
  // Pitch 2 plays the 0.5 s clip in 0.25 s: still on at 0.2 s, over at 0.3 s. The time scale of 0
  // would freeze it if scaled time counted.
  source->pitch = 2;
  source->Play();
  Time::SetTimeScale(0);
  Advance(0.2f, 0.05f);
  EXPECT_TRUE(source->isPlaying());
  Advance(0.1f, 0.05f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->history(), (std::deque<AudioPlay>{{"merge", 1, 2, false}}));
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  source->clip = {"music", 1};
  source->loop = true;
  source->Play();
  Advance(3);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotKeepsTheClipAndScalesTheVolume) {
  source->clip = {"music", 1};
  source->volume = 0.5f;
  source->PlayOneShot({"click", 0.2f}, 0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip.name, "music");
  // The source's volume 0.5 times the one-shot's scale 0.5 gives 0.25.
  EXPECT_EQ(source->history().back(), (AudioPlay{"click", 0.25f, 1, true}));
  Advance(0.25f, 0.05f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HidingStopsTheSound) {
  source->clip = {"music", 10};
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HistoryKeepsTheLatestPlays) {
  for (size_t i = 0; i < AudioSource::kHistory + 5; ++i)
    source->PlayOneShot({std::to_string(i), 0});
  ASSERT_EQ(source->history().size(), AudioSource::kHistory);
  // The names count from 0, and the five plays too many push out 0 to 4.
  EXPECT_EQ(source->history().front().clip, "5");
}

}  // namespace
