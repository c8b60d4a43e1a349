/*
 * Checks a scale animation that reads a curve over a set time and multiplies it by a maximum. The
 * fixture builds a pulse with simple numbers, and the tests advance time and compare the object's
 * scale and whether it still plays. They cover looping and single passes, showing it again,
 * setting a point directly and stopped time.
 */
#include "ui/UIScaleAnim.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

struct PulseCase {
  const char* name;
  bool loop;
  float seconds;
  float scale;   // expected afterwards
  bool playing;  // still playing afterwards
};
void PrintTo(const PulseCase& c, std::ostream* os) {
  *os << c.name;
}

// A pulse from 0 to 2 over 2 s (a curve from 0 to 1, times a maximum of 2), stepped in quarters.
class UIScaleAnimTest : public testing_support::EngineTest,
                        public testing::WithParamInterface<PulseCase> {
 protected:
  UIScaleAnim* Pulse(bool loop) {
    engine::GameObject* object = engine.CreateGameObject("Pulse");
    // Inactive while the curve, maximum, time and loop flag are set, because showing the object
    // starts the animation.
    object->SetActive(false);
    auto* pulse = object->AddComponent<UIScaleAnim>();
    pulse->_anim = engine::AnimationCurve::Linear(0, 0, 1, 1);
    pulse->_maxValue = 2;
    pulse->_time = 2;
    pulse->_isLoop = loop;
    object->SetActive(true);
    Frame(0);
    return pulse;
  }
  static float ScaleOf(const UIScaleAnim* pulse) {
    const engine::Vec3 s = pulse->transform().localScale();
    // Each reading also checks that the three axes are scaled alike.
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.x, s.z);
    return s.x;
  }
};

TEST_P(UIScaleAnimTest, ScalesByTheCurveOverEachPass) {
  const PulseCase& c = GetParam();
  UIScaleAnim* pulse = Pulse(c.loop);
  Advance(c.seconds, 0.25f);
  EXPECT_NEAR(ScaleOf(pulse), c.scale, 1e-4f);
  EXPECT_EQ(pulse->isPlay, c.playing);
}

// After 1 s of 2 the curve gives 0.5, times 2 is 1. A loop reaches 2 at 2 s and its next frame, at
// 2.25 s, starts the new pass at 0 rather than a quarter second into it, so 3.25 s is again half
// way. A single pass keeps its last value and stops playing.
INSTANTIATE_TEST_SUITE_P(Cases, UIScaleAnimTest,
                         testing::Values(PulseCase{"HalfWay", true, 1, 1, true},
                                         PulseCase{"AtTheEndOfAPass", true, 2, 2, true},
                                         PulseCase{"ALoopStartsOver", true, 2.25f, 0, true},
                                         PulseCase{"ALoopGoesOn", true, 3.25f, 1, true},
                                         PulseCase{"OnceEndsOnItsLastValue", false, 2.25f, 2,
                                                   false},
                                         PulseCase{"OnceStaysThere", false, 4, 2, false}),
                         testing_support::PrintedName());

TEST_F(UIScaleAnimTest, ShowingItAgainPlaysFromTheStart) {
  UIScaleAnim* pulse = Pulse(false);
  // Longer than the pass, so the pulse has ended before it is hidden.
  Advance(3, 0.25f);
  pulse->gameObject()->SetActive(false);
  pulse->gameObject()->SetActive(true);
  EXPECT_TRUE(pulse->isPlay);
  Advance(0.5f, 0.25f);
  EXPECT_NEAR(ScaleOf(pulse), 0.5f, 1e-4f);
}

TEST_F(UIScaleAnimTest, SetPutsTheScaleOfAPointOfThePass) {
  UIScaleAnim* pulse = Pulse(true);
  // The argument is a fraction of the pass, not seconds: the curve gives 0.25, times the maximum
  // of 2 is 0.5.
  pulse->Set(0.25f);
  EXPECT_FLOAT_EQ(ScaleOf(pulse), 0.5f);
}

TEST_F(UIScaleAnimTest, StandsStillWhileTimeIsStopped) {
  UIScaleAnim* pulse = Pulse(true);
  Advance(0.5f, 0.25f);
  engine::Time::SetTimeScale(0);
  Advance(1, 0.25f);
  // The scale stays where it was after the first 0.5 s: a quarter of the pass, times 2.
  EXPECT_NEAR(ScaleOf(pulse), 0.5f, 1e-4f);
}

}  // namespace
