/*
 * Tests a particle system's playback against frame time: activating its object starts a play, and
 * the duration, Stop or hiding ends it. The fixture builds each system on an inactive object, so a
 * test chooses when play begins with SetActive(true) and then moves time on with Advance or Frame.
 * playCount tells a fresh play from one that merely went on.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  ParticleSystem* Add(float duration, bool loop = false) {
    GameObject* go = engine.CreateGameObject("particles");
    // Deactivated before the component is added, so duration and loop are in place before the
    // first SetActive(true) starts the play.
    go->SetActive(false);
    auto* p = go->AddComponent<ParticleSystem>();
    p->duration = duration;
    p->loop = loop;
    return p;
  }
};

TEST_F(ParticleSystemTest, PlaysWhenShownAndStopsAfterItsDuration) {
  ParticleSystem* p = Add(0.5f);
  EXPECT_FALSE(p->isPlaying());
  p->gameObject()->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(p->playCount(), 1);
  Advance(0.45f, 0.05f);
  EXPECT_TRUE(p->isPlaying());
  // 0.45 s and 0.1 s make 0.55 s, past the 0.5 s duration; the two checks stand on either side of
  // the end.
  Advance(0.1f, 0.05f);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, LoopingPlaysUntilStopped) {
  ParticleSystem* p = Add(0.5f, true);
  p->gameObject()->SetActive(true);
  Advance(2);
  EXPECT_TRUE(p->isPlaying());
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, PlayWhilePlayingDoesNotRestart) {
  ParticleSystem* p = Add(1);
  p->gameObject()->SetActive(true);
  Advance(0.5f, 0.05f);
  p->Play();
  EXPECT_EQ(p->playCount(), 1);
  EXPECT_NEAR(p->time(), 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, HidingStopsAndShowingAgainReplays) {
  ParticleSystem* p = Add(1);
  p->gameObject()->SetActive(true);
  Frame();
  p->gameObject()->SetActive(false);
  EXPECT_FALSE(p->isPlaying());
  p->gameObject()->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(p->playCount(), 2);
  EXPECT_EQ(p->time(), 0);
}

TEST_F(ParticleSystemTest, StandsStillWhileGameTimeIsStopped) {
  ParticleSystem* p = Add(0.5f);
  p->gameObject()->SetActive(true);
  // Two seconds would outlast the 0.5 s duration if playback counted unscaled time.
  Time::SetTimeScale(0);
  Advance(2);
  EXPECT_TRUE(p->isPlaying());
}

}  // namespace
