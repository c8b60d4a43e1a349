/*
 * Follows one experience trail from the origin to the HUD's level star, with the waits computed
 * from the effect's own speed and delays. It checks the three stages in order: arrival, star pulse
 * with the particles stopped, and deactivation.
 */
#include "ui/ExpTrailEffect.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "ui/HudFixture.h"

namespace {

using ExpTrailEffectTest = HudFixture;

TEST_F(ExpTrailEffectTest, FliesToTheLevelStarPulsesItAndThenGoesAway) {
  StartWorld();
  engine::GameObject* trail = engine.Instantiate(*HudBuilder(engine).ExpTrailTemplate());
  auto* effect = trail->GetComponent<ExpTrailEffect>();
  auto* particles = trail->GetComponentInChildren<engine::ParticleSystem>();
  trail->transform().SetPosition({0, 0, -1});
  trail->SetActive(true);
  ASSERT_TRUE(particles->isPlaying());

  const engine::Vec2 star = hud->ExpWorldPos();
  // Distance over speed gives the flight time; the extra 0.1 s below covers frame steps.
  const float flight = engine::Vec2::Distance(star, {0, 0}) / effect->_speed;
  Advance(flight + 0.1f);
  EXPECT_LT(engine::Vec2::Distance(trail->transform().position().xy(), star),
            ExpTrailEffect::kArriveDistance);
  // The flight moves x and y only, so the trail keeps its depth.
  EXPECT_FLOAT_EQ(trail->transform().position().z, -1);
  // Arriving alone doesn't pulse the star; the stay has to pass first.
  EXPECT_FALSE(hud->_star->IsTriggerSet(UIController::kStarTrigger));

  Advance(effect->_timeStay);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_EQ(hud->_star->triggerHistory().back(), UIController::kStarTrigger);
  // The object stays active after the particles stop, until the particle wait has passed too.
  EXPECT_TRUE(trail->activeSelf());
  Advance(effect->_timeParticleWait);
  EXPECT_FALSE(trail->activeSelf());
}

}  // namespace
