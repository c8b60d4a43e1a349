/*
 * Checks what ItemsController works out from its grade table: name qualifiers, prices and coins
 * per tick. Create fills the table while the object is inactive, and activating it runs the
 * creation step that completes names and prices. Coins per tick are instead computed from the
 * current settings at each request, so a test may change them afterwards.
 */
#include "core/ItemsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {

class ItemsControllerTest : public testing_support::EngineTest {
 protected:
  // A controller whose creation runs after the grade table is in place.
  ItemsController* Create(std::vector<ItemGradeData> grades) {
    engine::GameObject* world = engine.CreateGameObject("World1");
    engine::GameObject* object = engine.CreateGameObject("items", world);
    object->SetActive(false);
    ItemsController* items = object->AddComponent<ItemsController>();
    items->grades = std::move(grades);
    object->SetActive(true);
    return items;
  }

  static ItemGradeData Grade(std::string name, double cost = 0, bool isOverride = false) {
    ItemGradeData data;
    data.name = std::move(name);
    data.cost = cost;
    data.isOverridePrice = isOverride;
    return data;
  }
};

TEST_F(ItemsControllerTest, RunsOfEqualNamesGetQualifiersUpToTheThird) {
  ItemGradeData named = Grade("B");
  named.nameSubset = "Shiny";
  ItemsController* items =
      Create({Grade("A"), Grade("A"), Grade("A"), Grade("A"), Grade("B"), Grade("B"), named});
  // The fourth A gets no qualifier, as the run is past its third. The third B would be Epic by
  // position but keeps the subset it was given.
  const std::vector<std::string> expected = {"", "Rare", "Epic", "", "", "Rare", "Shiny"};
  for (int g = 0; g < items->GradesCount(); ++g)
    EXPECT_EQ(items->GetGradeData(g).nameSubset, expected[g]) << "grade " << g;
}

TEST_F(ItemsControllerTest, PricesChainFromTheNearestAnchorAndAreStoredRounded) {
  // Each step multiplies by 2.75 until an override starts a new chain: 100, 275, 756.25, then
  // 1000, 2750.
  ItemsController* items =
      Create({Grade("A", 100), Grade("A"), Grade("A"), Grade("B", 1000, true), Grade("B")});
  EXPECT_DOUBLE_EQ(items->GetGradeData(1).cost, 275);
  EXPECT_DOUBLE_EQ(items->GetGradeData(2).cost, 756);  // 756.25 rounded
  EXPECT_DOUBLE_EQ(items->GetGradeData(3).cost, 1000);
  EXPECT_DOUBLE_EQ(items->GetPriceBase(4), 2750);
  // A negative grade is priced as grade 0.
  EXPECT_DOUBLE_EQ(items->GetPriceBase(-3), 100);
}

TEST_F(ItemsControllerTest, PriceHalvesRoundToEven) {
  ItemsController* items = Create({Grade("A", 2), Grade("A"), Grade("A")});
  EXPECT_DOUBLE_EQ(items->GetGradeData(1).cost, 6);   // 5.5
  // The chain goes on from the unrounded price: 5.5 * 2.75 = 15.125. Starting from the stored 6
  // would give 16.5 and so 16.
  EXPECT_DOUBLE_EQ(items->GetGradeData(2).cost, 15);  // 15.125
  ItemsController* odd = Create({Grade("A", 6), Grade("A")});
  EXPECT_DOUBLE_EQ(odd->GetGradeData(1).cost, 16);  // 16.5
}

TEST_F(ItemsControllerTest, GradeDataPastTheTableIsTheLastRecord) {
  ItemsController* items = Create({Grade("A"), Grade("B"), Grade("C")});
  EXPECT_EQ(items->GetGradeData(items->GradesCount() + 5).name, "C");
}

TEST_F(ItemsControllerTest, CoinsPerTickWithTheDefaults) {
  ItemsController* items = Create({Grade("A")});
  // Each value is the grade plus twice the value before it: 2, 1 + 2 * 2 = 5, 2 + 5 * 2 = 12, 3 +
  // 12 * 2 = 27. The table holds a single grade, so the income does not depend on its length.
  const double expected[] = {2, 5, 12, 27, 58, 121, 248, 503, 1014, 2037};
  for (int g = 0; g < 10; ++g)
    EXPECT_DOUBLE_EQ(items->GetCoinsPerTick(g), expected[g]) << "grade " << g;
  EXPECT_DOUBLE_EQ(items->GetCoinsPerTick(-1), 2);
  // A setting changed later (the scene or the remote configuration) counts from the next ask.
  items->cpsMultiplier = 3;
  EXPECT_DOUBLE_EQ(items->GetCoinsPerTick(2), 23);  // 2, 1 + 2 * 3, 2 + 7 * 3
  EXPECT_DOUBLE_EQ(items->GetCoinsPerTick(1), 7);
}

}  // namespace
