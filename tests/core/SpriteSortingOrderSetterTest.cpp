/*
 * Checks that raising a sprite adds 100 to its renderer's sorting order and lowering it brings the
 * starting order back. Both tests build the object inactive through one helper, so each picks
 * whether SetTop comes before or after the activation that creates the setter.
 */
#include "core/SpriteSortingOrderSetter.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace {

class SpriteSortingOrderSetterTest : public testing_support::EngineTest {
 protected:
  // A renderer at order 7 with a setter, not yet created (its object inactive).
  SpriteSortingOrderSetter* Setter() {
    engine::GameObject* object = engine.CreateGameObject("Sprite");
    object->SetActive(false);
    renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = 7;
    return object->AddComponent<SpriteSortingOrderSetter>();
  }

  engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteSortingOrderSetterTest, OnTopIsAHundredAboveTheOrderItWasCreatedWith) {
  SpriteSortingOrderSetter* setter = Setter();
  setter->gameObject()->SetActive(true);
  setter->SetTop(true);
  EXPECT_EQ(renderer->sortingOrder, 107);
  // A repeated raise must not stack to 207.
  setter->SetTop(true);
  EXPECT_EQ(renderer->sortingOrder, 107);
  setter->SetTop(false);
  EXPECT_EQ(renderer->sortingOrder, 7);
}

TEST_F(SpriteSortingOrderSetterTest, ASetTopBeforeCreationLearnsTheNormalOrderFirst) {
  SpriteSortingOrderSetter* setter = Setter();
  setter->SetTop(true);
  EXPECT_EQ(renderer->sortingOrder, 107);
  // The order is already 107 here; taking that as the normal one would leave 107 after lowering.
  setter->gameObject()->SetActive(true);
  setter->SetTop(false);
  EXPECT_EQ(renderer->sortingOrder, 7);
}

}  // namespace
