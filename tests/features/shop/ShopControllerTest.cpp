/*
 * Checks how the shop derives its offer from the best grade merged on the field of its own world,
 * and how the offer is reached by world name. The fixture puts a shop and a field under one world
 * object; tests set the field's best grade directly and need no merge.
 */
#include "features/shop/ShopController.h"

#include <gtest/gtest.h>

#include "core/GameFieldController.h"
#include "persistence/PrefsTest.h"

namespace {

class ShopControllerTest : public persistence_testing::PrefsTest {
 protected:
  ShopControllerTest() {
    engine::GameObject* world = engine.CreateGameObject("World1");
    shop = engine.CreateGameObject("shop", world)->AddComponent<ShopController>();
    field = engine.CreateGameObject("field", world)->AddComponent<GameFieldController>();
  }

  ShopController* shop;
  GameFieldController* field;
};

TEST_F(ShopControllerTest, TheShopStaysFourGradesBehindTheBestMerge) {
  struct Case {
    int merged, available;
    bool random;
  };
  // The offer is the best merge less four, never below 0: 9 gives 5 and 4 gives 0. Random boxes
  // need an offer of at least grade 2, so 5 is still too low and 6 is enough.
  const Case cases[] = {{0, 0, false}, {4, 0, false}, {5, 1, false}, {6, 2, true}, {9, 5, true}};
  for (const Case& c : cases) {
    field->SetMaxItemGradeMerged(c.merged);
    EXPECT_EQ(shop->MaxAvailableGrade(), c.available) << "merged " << c.merged;
    EXPECT_EQ(shop->IsRandomBoxesAvailable(), c.random) << "merged " << c.merged;
  }
}

TEST_F(ShopControllerTest, AWorldWithoutAFieldOffersNothing) {
  ShopController* lone = engine.CreateGameObject("World2")->AddComponent<ShopController>();
  EXPECT_EQ(lone->MaxAvailableGrade(), 0);
  EXPECT_FALSE(lone->IsRandomBoxesAvailable());
}

TEST_F(ShopControllerTest, AnswersTheCrateOfferOfItsWorldUntilItIsGone) {
  field->SetMaxItemGradeMerged(9);
  EXPECT_EQ(&CrateOffer::For("World1"), static_cast<const CrateOffer*>(shop));
  EXPECT_EQ(CrateOffer::For("World1").MaxAvailableGrade(), 5);
  engine.Destroy(shop->gameObject());
  Frame();
  // With the shop gone the fallback answers grade 1, unlike a shop without a field, which answers
  // 0.
  EXPECT_EQ(CrateOffer::For("World1").MaxAvailableGrade(), 1);
  EXPECT_FALSE(CrateOffer::For("World1").IsRandomBoxesAvailable());
}

}  // namespace
