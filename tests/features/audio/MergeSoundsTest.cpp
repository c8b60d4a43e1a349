/*
 * Merges items on the field and counts in the AudioController history which sounds were played.
 * Merges close together form a series that moves from the plain sound to the excited one, and a
 * long enough pause starts it again.
 */
#include "features/audio/MergeSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/AudioController.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "support/WorldFixture.h"

namespace {

class MergeSoundsTest : public testing_support::WorldFixture {
 protected:
  MergeSoundsTest() {
    StartWorld();
    field->GetComponent<MergeSounds>()->_soundsMerge = {{"plain", {"plain"}},
                                                        {"excited", {"excited"}}};
  }

  static long Played(const std::string& name) {
    const auto& h = AudioController::instance()->history();
    return std::count(h.begin(), h.end(), name);
  }
};

TEST_F(MergeSoundsTest, MergesInAQuickSeriesKeepTheFirstSoundThreeTimes) {
  Advance(3.5f);  // a series begins more than the cooldown after the last merge (time 0)
  for (int merge = 0; merge < 5; ++merge) {
    field->MergeItems(PutItem(0, 1), PutItem(1, 1));
    Advance(1);
    // The merge result lies on place 1, which must be free for the next pair.
    PlaceAt(1)->GetItem()->Dispose();
    Frame();
  }
  EXPECT_EQ(Played("plain"), 3);
  EXPECT_EQ(Played("excited"), 2);  // the last sound repeats
  // The pause is longer than the cooldown, so the next merge is plain again, the fourth in total.
  Advance(3.5f);
  field->MergeItems(PutItem(0, 1), PutItem(1, 1));
  EXPECT_EQ(Played("plain"), 4);
}

TEST_F(MergeSoundsTest, MergesInAnotherWorldNeitherPlayHereNorMoveThisSeries) {
  // Four merges would use up the three plain sounds if they counted for this world.
  for (int merge = 0; merge < 4; ++merge) GameEvents::onItemsMerged.Raise("World2", 2);
  EXPECT_EQ(Played("plain"), 0);
  field->MergeItems(PutItem(0, 1), PutItem(1, 1));
  EXPECT_EQ(Played("plain"), 1);
  EXPECT_EQ(Played("excited"), 0);
}

}  // namespace
