/*
 * Checks an item's picture, its upgrade and its drag notices in a started world. PutItem creates
 * the item on a place from itemTemplate and the grade table, so the tests change those two first
 * and the item afterwards.
 */
#include "core/Item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/ItemsController.h"
#include "core/Place.h"
#include "platform/render/Animator.h"
#include "support/WorldFixture.h"

namespace {

class ItemTest : public testing_support::WorldFixture {
 protected:
  ItemTest() {
    // Set before the world starts, so that no crate drops onto a place during a test.
    gameplay->timeForBox = 1e6f;
    StartWorld();
  }
};

TEST_F(ItemTest, AGradeWithoutAVisualShowsThePlainPicture) {
  Item* item = PutItem(0, 2);
  EXPECT_TRUE(item->spriteItem()->gameObject()->activeSelf());
  EXPECT_EQ(item->spriteItem()->sprite.name, items->grades[2].sprite.name);
  EXPECT_EQ(item->containerSpawned(), nullptr);
  // rfind with start position 0 matches only at the beginning, so this is a prefix check.
  EXPECT_EQ(item->gameObject()->name.rfind("Item_", 0), 0u);
}

TEST_F(ItemTest, AGradeVisualReplacesThePictureAndThePreviousVisual) {
  engine::GameObject* visual3 = engine.CreateTemplate("Visual3");
  engine::GameObject* visual4 = engine.CreateTemplate("Visual4");
  // Only grades 3 and 4 get a visual, so the upgrade from 3 to 4 has to swap one for the other.
  items->grades[3].itemContainerTemplate = visual3;
  items->grades[4].itemContainerTemplate = visual4;
  Item* item = PutItem(0, 3);
  ASSERT_NE(item->containerSpawned(), nullptr);
  EXPECT_EQ(item->containerSpawned()->name, "Visual3");
  EXPECT_FALSE(item->spriteItem()->gameObject()->activeSelf());
  item->Upgrade();
  // The old visual has to be gone only after a frame, which leaves room for a deferred removal.
  Frame();
  EXPECT_EQ(item->containerSpawned()->name, "Visual4");
  EXPECT_EQ(item->gameObject()->Find("Visual3"), nullptr);
  EXPECT_TRUE(item->containerSpawned()->activeSelf());
}

TEST_F(ItemTest, UpgradeRaisesTheGradeAndPlaysTheMergeEffects) {
  // Added to the template before PutItem, so that the created item has an Animator to record its
  // triggers.
  itemTemplate->AddComponent<engine::Animator>();
  Item* item = PutItem(0, 1);
  item->Upgrade();
  EXPECT_EQ(item->Grade(), 2);
  const auto& triggers = item->GetComponent<engine::Animator>()->triggerHistory();
  EXPECT_EQ(std::count(triggers.begin(), triggers.end(), Item::ANIM_MERGE), 1);
  EXPECT_EQ(item->transform().localPosition().z, Item::kDepth);
}

TEST_F(ItemTest, DragNoticesReachTheStaticEvent) {
  Item* item = PutItem(0, 1);
  std::vector<bool> notices;
  auto token = Item::OnItemDrag.Subscribe([&](Item* i, bool isDrag) {
    if (i == item) notices.push_back(isDrag);
  });
  item->OnBeginDrag();
  item->EndDragOver({});
  // The event is static and the handler captures locals by reference, so it must be removed before
  // they go out of scope.
  Item::OnItemDrag.Unsubscribe(token);
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
}

}  // namespace
