#include <gtest/gtest.h>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "support/WorldFixture.h"

namespace {

// A new game early in the tutorial, played with the crate button and the mouse.
class FieldScenarioTest : public testing_support::WorldFixture {
 protected:
  FieldScenarioTest() {
    UseMouse();
    SetTutorialStep(3);
    StartWorld();
  }

  void Tap(int index) {
    MouseTo(index);
    MouseButton(true);
    MouseButton(false);
  }
  // Taps the crate button until a crate drops; the timer stands still in the tutorial.
  void TapCrateButtonUntilACrateDrops() {
    const float taps = gameplay->TimeForBoxCurrent() / gameplay->timePerClick;
    for (int i = 0; i < static_cast<int>(taps + 0.5f); ++i) gameplay->ClickBox();
    Frame();
    Advance(0.6f);  // the drop
  }
};

TEST_F(FieldScenarioTest, CratesOnPlacesOneAndTwoOpenMergeAndTheFieldGrows) {
  Advance(20);
  EXPECT_EQ(field->FreeSpaceCount(), 6);  // no crate by itself while the tutorial starts
  TapCrateButtonUntilACrateDrops();
  EXPECT_TRUE(PlaceAt(1)->HasBox());
  TapCrateButtonUntilACrateDrops();
  EXPECT_TRUE(PlaceAt(2)->HasBox());
  Tap(1);
  Tap(2);
  ASSERT_TRUE(PlaceAt(1)->HasItem() && PlaceAt(2)->HasItem());
  EXPECT_EQ(gameplay->expTotal(), 0);  // timer crates give no experience
  MouseTo(1);
  MouseButton(true);
  MouseTo(2);
  MouseButton(false);
  Advance(0.5f);
  EXPECT_TRUE(PlaceAt(1)->IsEmpty());
  EXPECT_EQ(PlaceAt(2)->GetItem()->Grade(), 1);
  EXPECT_EQ(gameplay->expTotal(), 1);
  EXPECT_EQ(field->MaxItemGradeMerged(), 1);
  gameplay->AddExp(39);
  EXPECT_EQ(gameplay->levelCurrent(), 1);
  EXPECT_EQ(field->Places.size(), 7u);
}

}  // namespace
