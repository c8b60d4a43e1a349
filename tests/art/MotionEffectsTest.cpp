/*
 * Plays FadeScaleEffect and FlyingCoin in small steps of time and checks scale, position, sprite
 * alpha and arrival callback at chosen moments. Part builds the effect under an inactive parent
 * and leaves parent and sprite in the fixture, so a test can set durations first and then start
 * the motion by activating the parent.
 */
#include <gtest/gtest.h>

#include "art/FadeScaleEffect.h"
#include "art/FlyingCoin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace {

class MotionEffectsTest : public testing_support::EngineTest {
 protected:
  // A sprite under an inactive parent, as a pooled effect's part is.
  template <class T>
  T* Part() {
    parent = engine.CreateGameObject("effect");
    parent->SetActive(false);
    engine::GameObject* part = engine.CreateGameObject("part", parent);
    // The rest position is off the origin, so a return to rest (y = 2) can be told from a reset to
    // zero.
    part->transform().SetLocalPosition({1, 2, 0});
    sprite = part->AddComponent<engine::SpriteRenderer>();
    return part->AddComponent<T>();
  }

  engine::GameObject* parent = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(MotionEffectsTest, AFadeScaleEffectGrowsMovesAndFadesEachTimeItsEffectIsShown) {
  auto* effect = Part<FadeScaleEffect>();
  static_cast<FadeScaleSettings&>(*effect) = {
      .duration = 0.5f, .scaleFrom = 0.5f, .scaleTo = 2, .move = {0, 1}, .fadeFrom = 0.5f};
  // The second play would start from leftover scale, position or alpha if hiding the parent did
  // not restore them.
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    parent->SetActive(true);
    Frame(0);
    EXPECT_FLOAT_EQ(effect->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    // Half of the 0.5 s duration: the middle scale is (0.5 + 2) / 2 = 1.25, and with fadeFrom at
    // 0.5 the fade is only about to begin.
    Advance(0.25f, 0.05f);
    EXPECT_GT(effect->transform().localScale().x, 1.25f);  // eased out: past the middle
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    Advance(0.3f, 0.05f);
    EXPECT_FLOAT_EQ(effect->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(effect->transform().localPosition().y, 3);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    parent->SetActive(false);
    // Back in its rest pose for the next time its pool hands it out.
    EXPECT_FLOAT_EQ(effect->transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(effect->transform().localScale().x, 1);
  }
}

TEST_F(MotionEffectsTest, EffectsStandStillWhileTheTimeScaleIsZero) {
  auto* effect = Part<FadeScaleEffect>();
  parent->SetActive(true);
  Frame(0);
  engine::Time::SetTimeScale(0);
  Advance(2);
  EXPECT_FLOAT_EQ(effect->progress(), 0);
  engine::Time::SetTimeScale(1);
  Advance(effect->duration / 2);
  EXPECT_NEAR(effect->progress(), 0.5f, 0.05f);
}

TEST_F(MotionEffectsTest, AFlyingCoinWaitsUnseenThenLandsOnItsMovingTargetOnce) {
  auto* coin = Part<FlyingCoin>();
  coin->time = 0.5f;
  parent->SetActive(true);
  engine::Vec2 target{10, 0};
  int arrivals = 0;
  // With a wait of 0.2 s and a flight of 0.5 s the coin lands at 0.7 s, so the checks at 0.15,
  // 0.45 and 0.75 s see it waiting, flying and landed.
  coin->Launch(
      {0, 0, 0}, 0.2f, [&] { return target; }, [&] { ++arrivals; });
  Advance(0.15f, 0.05f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  Advance(0.3f, 0.05f);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
  // On its bow, above the straight line.
  EXPECT_GT(coin->transform().position().y, 0);
  // The callback reads target by reference, so moving it in mid-flight must change the landing
  // point.
  target = {12, 3};
  Advance(0.3f, 0.05f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
  EXPECT_NEAR(coin->transform().position().x, 12, 1e-4f);
  EXPECT_NEAR(coin->transform().position().y, 3, 1e-4f);
  Advance(0.5f);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
