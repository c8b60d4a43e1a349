/*
 * Checks that a rotating object turns by its speed in degrees per second and stands still while
 * the time scale is 0.
 */
#include "ui/UIRotate.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

namespace {

class UIRotateTest : public testing_support::EngineTest {
 protected:
  UIRotate* Rotator(float speed) {
    auto* rotate = engine.CreateGameObject("Ring")->AddComponent<UIRotate>();
    rotate->speed = speed;
    Frame(0);
    return rotate;
  }
};

TEST_F(UIRotateTest, TurnsAtItsSpeedClockwiseByDefault) {
  struct Case {
    float speed;
    float seconds;
    float angle;
  };
  // The first speed is the component's default. At 200 degrees a second, 2 s make 400, which reads
  // back as 40, while -180 keeps its sign.
  const Case cases[] = {{UIRotate().speed, 1, -20}, {90, 1, 90}, {-90, 2, -180}, {200, 2, 40}};
  for (const Case& c : cases) {
    UIRotate* rotate = Rotator(c.speed);
    Advance(c.seconds, 0.25f);
    EXPECT_NEAR(rotate->transform().localRotation(), c.angle, 1e-3f) << c.speed;
  }
}

TEST_F(UIRotateTest, StandsStillWhileTimeIsStopped) {
  UIRotate* rotate = Rotator(-20);
  engine::Time::SetTimeScale(0);
  Advance(1);
  EXPECT_EQ(rotate->transform().localRotation(), 0);
}

}  // namespace
