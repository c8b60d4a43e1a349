/*
 * Checks that an item with falling income saves its grade and creation time, and that its fallen
 * state is worked out again from that time after loading. The fixture swaps the item template
 * before starting the world, so that items put on the field are of the falling kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/ItemCpsFall.h"
#include "core/Place.h"
#include "support/WorldFixture.h"

namespace {

using engine::TimeSpan;

// A field whose items halve their income 2 minutes after they appear.
class ItemCpsFallSaveTest : public testing_support::WorldFixture {
 protected:
  ItemCpsFallSaveTest() {
    engine::GameObject* t = engine.CreateTemplate("FallingItem");
    t->tag = itemTemplate->tag;
    field->_itemTemplate = t->AddComponent<ItemCpsFall>();
    // A huge crate time keeps dropped crates out of the field.
    gameplay->timeForBox = 1e6f;
    StartWorld();
  }
  // Gives null when the item there is of another type.
  ItemCpsFall* FallingAt(int index) const {
    return dynamic_cast<ItemCpsFall*>(PlaceAt(index)->GetItem());
  }
};

TEST_F(ItemCpsFallSaveTest, ItsSaveTextHoldsTheGradeAndTheCreationTicks) {
  PutItem(1, 2);
  const int64_t ticks = FallingAt(1)->CreatingTime().Ticks();

  // The text is compared whole, so key order and spacing matter.
  EXPECT_EQ(FallingAt(1)->GetSaveData(),
            R"({"grade":2,"CreatingTime":)" + std::to_string(ticks) + "}");
}

TEST_F(ItemCpsFallSaveTest, SavedAMinuteAfterCreationAndLoadedAnHourLaterItIsFallen) {
  PutItem(1, 2);
  const engine::DateTime created = FallingAt(1)->CreatingTime();
  // At 60 seconds the item is still short of its 2 minutes, so it is saved unfallen. After the
  // further hour its age is 3660 seconds, and loading must apply the 0.5.
  clock->Advance(TimeSpan::FromSeconds(60));
  field->Save();
  clock->Advance(TimeSpan::FromHours(1));

  ASSERT_TRUE(field->Load());

  ItemCpsFall* loaded = FallingAt(1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Grade(), 2);
  EXPECT_EQ(loaded->CreatingTime(), created);
  EXPECT_EQ(loaded->GetModifier(ItemCpsFall::key_modifier), 0.5f);
}

}  // namespace
