/*
 * Checks the new-item badges of HUD buttons from end to end: an event or a merge goes in, and the
 * tests read back what the button shows and what is stored. A badge lives in two places, a bool in
 * PlayerPrefsManager under the button's NewItemKey and the active state of its _newItem object.
 * StartWorld comes before buttons are looked up.
 */
#include "ui/UiButton.h"

#include <gtest/gtest.h>

#include "core/GameFieldController.h"
#include "features/worlds/World.h"
#include "persistence/PlayerPrefsManager.h"
#include "ui/HudFixture.h"

namespace {

class UiButtonTest : public HudFixture {
 protected:
  UiButtonTest() { world->AddComponent<World>()->isActiveByDefault = true; }

  // Gives the first button of the type, or null without one; the tests use the result unchecked,
  // so the HUD must hold every type they ask for.
  UiButton* ButtonOf(ButtonType type) const {
    for (UiButton* b : hud->gameObject()->GetComponentsInChildren<UiButton>(true))
      if (b->_bType == type) return b;
    return nullptr;
  }
};

TEST_F(UiButtonTest, BadgeKeysNameTheWorldAndTheTypeName) {
  StartWorld();
  EXPECT_EQ(ButtonOf(ButtonType::Shop)->NewItemKey(), "World1_Shop_newitem");
  EXPECT_EQ(ButtonOf(ButtonType::Achievements)->NewItemKey(), "World1_Achievements_newitem");
}

TEST_F(UiButtonTest, ABadgeIsStoredShownAndClearedByOpeningItsPopup) {
  StartWorld();
  UiButton* shop = ButtonOf(ButtonType::Shop);
  UiButton* achievements = ButtonOf(ButtonType::Achievements);
  shop->OnNewShopItem();
  achievements->OnNewAchievement();
  // A badge of another world, stored directly, shows further down that opening the shop clears
  // this world's key alone.
  PlayerPrefsManager::SetBool("World2_Shop_newitem", true);
  EXPECT_TRUE(PlayerPrefsManager::GetBool("World1_Shop_newitem"));
  EXPECT_TRUE(shop->_newItem->activeSelf());

  Click(*shop->_button);
  EXPECT_FALSE(PlayerPrefsManager::GetBool("World1_Shop_newitem"));
  EXPECT_FALSE(shop->_newItem->activeSelf());
  EXPECT_TRUE(PlayerPrefsManager::GetBool("World1_Achievements_newitem"));
  EXPECT_TRUE(achievements->_newItem->activeSelf());
  EXPECT_TRUE(PlayerPrefsManager::GetBool("World2_Shop_newitem"));
}

TEST_F(UiButtonTest, ANewGradeInTheShopLightsTheShopBadge) {
  StartWorld();
  UiButton* shop = ButtonOf(ButtonType::Shop);
  // Merging a pair made with 3 leaves the badge dark and a pair made with 4 lights it, so both
  // sides of the limit are held.
  field->MergeItems(PutItem(0, 3), PutItem(1, 3));
  EXPECT_FALSE(shop->_newItem->activeSelf());
  field->MergeItems(PutItem(2, 4), PutItem(3, 4));
  EXPECT_TRUE(shop->_newItem->activeSelf());
  EXPECT_TRUE(PlayerPrefsManager::GetBool("World1_Shop_newitem"));
}

TEST_F(UiButtonTest, AStoredBadgeShowsOnTheNextStart) {
  // Stored before StartWorld, so the badge can come only from the saved value, not from an event.
  PlayerPrefsManager::SetBool("World1_Achievements_newitem", true);
  StartWorld();
  EXPECT_TRUE(ButtonOf(ButtonType::Achievements)->_newItem->activeSelf());
  EXPECT_FALSE(ButtonOf(ButtonType::Shop)->_newItem->activeSelf());
}

}  // namespace
