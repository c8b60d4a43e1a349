/*
 * Checks that the shop announces a newly offered grade when a merge raises the best grade. Merge
 * performs a real merge on the field and clears the result, so a test can play a series of merges
 * and compare the offer and the number of announcements after each.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Item.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopFixture.h"

namespace {

class ShopAvailabilityTest : public shop_testing::ShopFixture {
 protected:
  // Merges two new items of `grade` on places 0 and 1 into one of grade + 1.
  void Merge(int grade) {
    Item* dropped = PutItem(0, grade);
    Item* dropTo = PutItem(1, grade);
    field->MergeItems(dropped, dropTo);
    Frame();
    // The merged item stands on place 1; disposing of it leaves both places free for the next
    // call.
    PlaceAt(1)->GetItem()->Dispose();
    Frame();
  }
};

TEST_F(ShopAvailabilityTest, EachNewGradeOnOfferIsAnnouncedOnce) {
  struct Step {
    int mergedFrom;
    int available;
    int announced;
  };
  // Announcements are counted in total. Merging two of grade 4 makes grade 5 and offers grade 1.
  // The jump from offer 2 to 4 is announced once, and a lower merge later changes nothing.
  const Step steps[] = {{0, 0, 0}, {3, 0, 0}, {4, 1, 1}, {4, 1, 1}, {5, 2, 2},
                        {2, 2, 2}, {7, 4, 3}, {6, 4, 3}, {8, 5, 4}};
  int announced = 0;
  auto onNew = shop->OnNewShopItemAvailable.Listen([&] { ++announced; });
  for (const Step& step : steps) {
    Merge(step.mergedFrom);
    EXPECT_EQ(shop->MaxAvailableGrade(), step.available) << "merged from " << step.mergedFrom;
    EXPECT_EQ(announced, step.announced) << "merged from " << step.mergedFrom;
  }
}

TEST_F(ShopAvailabilityTest, TheFirstNewGradeOfARunIsAnnouncedWhateverWasOfferedBefore) {
  // Sets the best grade without a merge, so grade 3 is on offer before anything was announced.
  field->SetMaxItemGradeMerged(7);
  int announced = 0;
  auto onNew = shop->OnNewShopItemAvailable.Listen([&] { ++announced; });
  Merge(7);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(shop->MaxAvailableGrade(), 4);
}

}  // namespace
