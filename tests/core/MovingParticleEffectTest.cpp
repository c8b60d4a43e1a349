/*
 * Checks an effect that flies to a target, stops its particles on arrival and deactivates its
 * object after a delay. Follow fixes the flight time from the distance at that moment; the
 * following frames interpolate from the start to the target's current position.
 */
#include "core/MovingParticleEffect.h"

#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "support/TestEngine.h"

namespace {

class MovingParticleEffectTest : public testing_support::EngineTest {
 protected:
  MovingParticleEffectTest() {
    target = engine.CreateGameObject("Target");
    object = engine.CreateGameObject("Sparks");
    particles = object->AddComponent<engine::ParticleSystem>();
    // Looping particles keep playing, so a stop seen in a test comes from the effect.
    particles->loop = true;
    effect = object->AddComponent<MovingParticleEffect>();
    // A frame of zero length lets the components start without using up flight time.
    Frame(0);
  }

  engine::GameObject* target = nullptr;
  engine::GameObject* object = nullptr;
  engine::ParticleSystem* particles = nullptr;
  MovingParticleEffect* effect = nullptr;
};

TEST_F(MovingParticleEffectTest, FollowsAMovingTargetStopsOnArrivalAndLeavesAfterThePostDelay) {
  // The z of 5 does not lengthen the flight: with it the distance would be about 6.4 units, not 4,
  // and the first move drops it to 0.
  object->transform().SetPosition({0, 0, 5});
  target->transform().SetPosition({4, 0, 0});
  effect->Follow(target);
  EXPECT_FLOAT_EQ(effect->timeMove(), 2);  // 4 units at 2 a second
  Frame(0.25f);
  ExpectNear(object->transform().position(), {0.5f, 0, 0});
  target->transform().SetPosition({4, 4, 0});
  Frame(0.25f);
  ExpectNear(object->transform().position(), {1, 1, 0});  // a quarter of the way to where it is
  // Completes the 2 s flight set at the start, although the target is now farther away.
  Advance(1.5f, 0.25f);
  ExpectNear(object->transform().position(), {4, 4, 0});
  EXPECT_TRUE(particles->isPlaying());
  // The particles stop one frame after the arrival, and the object stays active until the post
  // delay is over.
  Frame(0.25f);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_TRUE(object->activeSelf());
  Advance(1, 0.25f);
  EXPECT_FALSE(object->activeSelf());
}

// With a flight time of 0 there is no progress to divide out; Follow still starts the particles
// and the next frame ends the flight.
TEST_F(MovingParticleEffectTest, ATargetAtZeroDistanceStopsTheParticlesOnTheNextFrame) {
  target->transform().SetPosition({1, 1, 0});
  object->transform().SetPosition({1, 1, 0});
  effect->Follow(target);
  EXPECT_EQ(effect->timeMove(), 0);
  EXPECT_TRUE(particles->isPlaying());
  Frame();
  EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
