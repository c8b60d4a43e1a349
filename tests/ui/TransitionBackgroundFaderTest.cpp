/*
 * Checks the start-up layer through its whole life: opaque at first, then fading, then invisible
 * and letting taps through. Each test advances time in small frames and looks at the group's
 * alpha, at whether the middle of the screen is blocked and, in some, at whether the UI draws
 * anything. Hiding and showing the layer starts the sequence over, and stopping the time scale
 * holds it.
 */
#include "ui/TransitionBackgroundFader.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIEventSystem.h"
#include "support/TestEngine.h"
#include "ui/TransitionBuilder.h"

namespace {

// The start-up layer as the game builds it (1 s shown, 1 s fading), on frames of 1/64 s.
class TransitionBackgroundFaderTest : public testing_support::EngineTest {
 protected:
  // A power of two adds up without rounding, and a quarter of a second is exactly 16 frames.
  static constexpr float kDt = 1.f / 64.f;

  TransitionBackgroundFaderTest() {
    engine.SetInputPhase(&engine::Input::BeginFrame);
    engine::Input::SetScreen(1920, 1080, 96);
    engine.Step(0);
    layer = TransitionBuilder(engine, {}).Build();
    group = layer->GetComponent<engine::CanvasGroup>();
  }
  ~TransitionBackgroundFaderTest() override {
    // The time scale is global and one test sets it to 0, so it is put back for the tests that
    // follow.
    engine::Time::SetTimeScale(1);
    engine::Input::Reset();
  }

  void Run(float seconds) { Advance(seconds, kDt); }
  static bool Blocks() { return engine::UIEventSystem::IsPointerOverUI({960, 540}); }
  static bool Drawn() { return !engine::UIDrawList::Build().empty(); }
  bool RaycasterOn() const { return layer->GetComponent<engine::GraphicRaycaster>()->enabled(); }

  engine::GameObject* layer = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(TransitionBackgroundFaderTest, StaysOpaqueAndTakesTapsWhileShown) {
  // The steps add up: the checks fall at 0, 0.5 and 0.95 s, all before the fade begins at 1 s.
  for (float step : {0.f, 0.5f, 0.45f}) {
    Run(step);
    EXPECT_FLOAT_EQ(group->alpha, 1) << engine::Time::time();
    EXPECT_TRUE(Blocks()) << engine::Time::time();
    EXPECT_TRUE(Drawn()) << engine::Time::time();
  }
}

TEST_F(TransitionBackgroundFaderTest, FadesOutOverTheFadeTimeStillTakingTaps) {
  Run(1);
  float previous = group->alpha;
  for (float expected : {0.75f, 0.5f, 0.25f}) {
    Run(0.25f);
    // Two frames of tolerance, about 0.031, allow for the frame on which the fade starts.
    EXPECT_NEAR(group->alpha, expected, 2 * kDt);
    EXPECT_LT(group->alpha, previous);
    EXPECT_TRUE(Blocks());
    previous = group->alpha;
  }
}

TEST_F(TransitionBackgroundFaderTest, EndsInvisibleLettingTapsThroughWithItsPanelShown) {
  Run(2.1f);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(RaycasterOn());
  EXPECT_FALSE(Blocks());
  EXPECT_FALSE(Drawn());
  // The layer ends through its alpha and its raycaster; its objects stay active.
  EXPECT_TRUE(layer->activeSelf());
  EXPECT_TRUE(layer->Find("Panel")->activeSelf());
}

TEST_F(TransitionBackgroundFaderTest, HiddenMidFadeStopsAndShowingAgainStartsOver) {
  Run(1.5f);
  layer->SetActive(false);
  // Long enough to finish the fade if it went on while hidden.
  Run(2);
  layer->SetActive(true);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(Blocks());
  // Counted from the new showing: 1 s shown and half of the fade, so alpha is near 0.5 again.
  Run(1.5f);
  EXPECT_NEAR(group->alpha, 0.5f, 2 * kDt);
  Run(0.6f);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(Blocks());
}

TEST_F(TransitionBackgroundFaderTest, StandsStillWhileTheTimeScaleIsZero) {
  Run(1.5f);
  const float alpha = group->alpha;
  engine::Time::SetTimeScale(0);
  Run(5);
  EXPECT_EQ(group->alpha, alpha);
  EXPECT_TRUE(Blocks());
  engine::Time::SetTimeScale(1);
  // Half a second of the fade was left when time stopped, so 0.6 s completes it.
  Run(0.6f);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(Blocks());
}

TEST_F(TransitionBackgroundFaderTest, ShowingAgainAfterTheEndTakesTapsAgain) {
  Run(2.1f);
  layer->SetActive(false);
  // The end of the fade switched the raycaster off, so showing has to switch it on again as well
  // as restore alpha.
  layer->SetActive(true);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(RaycasterOn());
  EXPECT_TRUE(Blocks());
}

}  // namespace
