/*
 * Steps a floating text through its half-second life with frames of fixed length, checking its
 * height, its alpha and that its object is hidden at the end.
 */
#include "core/TextFloatingEffect.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

class TextFloatingEffectTest : public testing_support::EngineTest {
 protected:
  TextFloatingEffectTest() {
    object = engine.CreateGameObject("CoinsText");
    label = object->AddComponent<engine::SpriteRenderer>();
    label->sprite.shape = engine::SpriteShape::None;
    effect = object->AddComponent<TextFloatingEffect>();
    // A frame of zero length lets the effect start without using up any of its life.
    Frame(0);
  }
  float Y() const { return object->transform().position().y; }

  engine::GameObject* object = nullptr;
  engine::SpriteRenderer* label = nullptr;
  TextFloatingEffect* effect = nullptr;
};

TEST_F(TextFloatingEffectTest, RisesSlowsDownFadesOutAndIsGoneAtTheEndOfItsLife) {
  effect->SetData("1.23K");
  EXPECT_EQ(label->label, "1.23K");
  // With a life of 0.5 s: full speed for 0.25 s, then slower; opaque until 0.35 s, then fading.
  struct Step {
    float y;
    float alpha;
  };
  // One row per 0.05 s. The rise per row is 0.05 up to 0.25 s, then 0.04, 0.03, 0.02 and 0.01. At
  // 0.40 s, 0.10 of the 0.15 s of fading is left, so alpha is 2/3.
  const Step steps[] = {{0.05f, 1}, {0.10f, 1}, {0.15f, 1},       {0.20f, 1},      {0.25f, 1},
                        {0.29f, 1}, {0.32f, 1}, {0.34f, 2.f / 3}, {0.35f, 1.f / 3}};
  for (const Step& step : steps) {
    Frame(0.05f);
    SCOPED_TRACE(testing::Message() << "after " << effect->timer() << " s");
    EXPECT_NEAR(Y(), step.y, 1e-4);
    EXPECT_NEAR(label->color.a, step.alpha, 1e-4);
    EXPECT_TRUE(object->activeSelf());
  }
  Frame(0.05f);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(TextFloatingEffectTest, ShowingItAgainStartsAFreshLife) {
  // Two frames of 0.3 s exceed the life of 0.5 s, so the object is hidden before it is shown
  // again.
  Frame(0.3f);
  Frame(0.3f);
  ASSERT_FALSE(object->activeSelf());
  object->SetActive(true);
  Frame(0.05f);
  EXPECT_NEAR(effect->timer(), 0.05f, 1e-6);
  EXPECT_EQ(label->color.a, 1);
  EXPECT_TRUE(object->activeSelf());
}

}  // namespace
