/*
 * Checks the achievements popup and the HUD badge against progress made through the real
 * achievements controller. The fixture sets up two achievements, builds the popups and starts the
 * world; tests then feed merges, open the popup and read the texts, sliders and buttons of its
 * rows. Row order follows the order of the settings, so row 0 is the merge achievement and row 1
 * the level one.
 */
#include "ui/AchievementsPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PopupController.h"
#include "features/achievements/AchievementsController.h"
#include "features/achievements/AchievementsPopups.h"
#include "features/worlds/World.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableDecimal.h"
#include "ui/AchievementItem.h"
#include "ui/HudFixture.h"
#include "ui/PopupsBuilder.h"
#include "ui/UiButton.h"

namespace {

// Makes one level per requirement, all with the same description, in which %requirements% is
// replaced by the level's number when shown. Rewards start at 1500 and double with each level:
// 1500, then 3000.
AchievementSettings Kind(AchievementType type, std::vector<int> requirements,
                         const std::string& description) {
  AchievementSettings settings{._type = type, .rewardInitial = 1500, .rewardInitialLevelGrow = 2};
  for (int requirement : requirements)
    settings._levels.push_back({AchievementTypeName(type), description, requirement});
  return settings;
}

// World1's HUD and popups, with a merge achievement (10 and 50 merges, 1500 coins, then twice
// the last reward) and a level achievement (level 5) that nothing feeds.
class AchievementsPopupTest : public HudFixture {
 protected:
  AchievementsPopupTest() {
    world->AddComponent<World>()->isActiveByDefault = true;
    world->GetComponentInChildren<AchievementsController>(true)->achievements = {
        Kind(AchievementType::merge_times, {10, 50}, "Merge %requirements% times"),
        Kind(AchievementType::reach_level, {5}, "Reach level %requirements%")};
    PopupsBuilder(engine).Build();
    StartWorld();
    // Looked up once the world has started; the tests feed and claim through this pointer without
    // opening the popup.
    achievements = AchievementsController::Of("World1");
  }

  // Adds one at a time, as separate merges would, so a level is reached by the exact call that
  // completes it.
  void Merge(int times) {
    for (int i = 0; i < times; ++i)
      achievements->IncrementAchievement(AchievementType::merge_times, 1, false);
  }
  void Open() {
    AchievementsPopups::ShowAchievementsPopup("World1");
    Frame();
  }
  // Needs the popup to exist, since the result of Find is dereferenced unchecked. Without the true
  // argument used elsewhere, the search keeps to its default treatment of inactive objects.
  std::vector<AchievementItem*> Rows() const {
    return PopupController::instance()
        ->Find(PopupKind::Achievements)
        ->gameObject()
        ->GetComponentsInChildren<AchievementItem>();
  }
  // Returns a reference, so there is no null to hand back: a HUD without the button ends the test
  // with an exception.
  engine::Button& AchievementsButton() const {
    for (UiButton* button : hud->gameObject()->GetComponentsInChildren<UiButton>(true))
      if (button->_bType == ButtonType::Achievements) return *button->_button;
    throw std::logic_error("no achievements button");
  }
  // Also false when the HUD has no such button, so it is the expected true after the tenth merge
  // that proves the badge was found.
  bool BadgeShown() const {
    for (UiButton* button : hud->gameObject()->GetComponentsInChildren<UiButton>(true))
      if (button->_bType == ButtonType::Achievements) return button->_newItem->activeSelf();
    return false;
  }
  std::string Coins() const { return gameplay->coins().count().ToString(); }

  Achievements* achievements = nullptr;
};

TEST_F(AchievementsPopupTest, EachAchievementHasARowWithItsLevelProgressAndReward) {
  Merge(12);
  Open();
  const std::vector<AchievementItem*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  const AchievementItem& merges = *rows[0];
  EXPECT_EQ(merges._achNameText->text, "merge_times");
  EXPECT_EQ(merges._achDescriptionText->text, "Merge 10 times");
  // Twelve merges against a requirement of 10 read as 10/10 with a full slider: the display stops
  // at the requirement of the unclaimed level.
  EXPECT_EQ(merges._achProgresText->text, "10/10");
  EXPECT_FLOAT_EQ(merges._achProgressSlider->value(), 1);
  EXPECT_EQ(merges._achRewardText->text, "1.5K");
  EXPECT_EQ(merges._achClaimButtonText->text, "CLAIM");
  EXPECT_TRUE(merges._claimButton->interactable);
  const AchievementItem& levels = *rows[1];
  EXPECT_EQ(levels._achDescriptionText->text, "Reach level 5");
  EXPECT_EQ(levels._achProgresText->text, "0/5");
  EXPECT_EQ(levels._achClaimButtonText->text, "REWARD");
  EXPECT_FALSE(levels._claimButton->interactable);
}

// Two clicks in one frame, then another with the mouse: one claim.
TEST_F(AchievementsPopupTest, TheClaimButtonPaysOnceAndShowsTheNextLevel) {
  Merge(10);
  Open();
  AchievementItem& merges = *Rows()[0];
  merges._claimButton->Click();
  merges._claimButton->Click();
  Click(*merges._claimButton);
  // Only the first click finds a claimable level. It moves the row on to 50 merges, of which 10
  // are done, so the later clicks pay nothing and the coins stay at 1500.
  EXPECT_EQ(Coins(), "1500");
  EXPECT_EQ(merges._achDescriptionText->text, "Merge 50 times");
  // Merges carry over to the next level instead of starting again from zero.
  EXPECT_EQ(merges._achProgresText->text, "10/50");
  // The second reward is twice the first: 2 x 1500 = 3000, shown as 3K.
  EXPECT_EQ(merges._achRewardText->text, "3K");
  EXPECT_EQ(merges._achClaimButtonText->text, "REWARD");
  EXPECT_TRUE(merges._stars[0]->gameObject()->activeSelf());
  EXPECT_FALSE(merges._stars[1]->gameObject()->activeSelf());
}

TEST_F(AchievementsPopupTest, OnceEveryLevelIsClaimedTheRowShowsItsMaximum) {
  Merge(10);
  // Claimed on the achievement itself, before the popup is opened, so the row has to build its
  // final state from stored progress. The counts add up across levels: 10, then 40 more, reach 50.
  achievements->Find(AchievementType::merge_times)->ClaimReward();
  Merge(40);
  achievements->Find(AchievementType::merge_times)->ClaimReward();
  Open();
  const AchievementItem& merges = *Rows()[0];
  EXPECT_TRUE(merges._panelMaxClaimed->activeSelf());
  EXPECT_FALSE(merges._claimButton->gameObject()->activeSelf());
  EXPECT_EQ(merges._achProgresText->text, "50/50");
}

TEST_F(AchievementsPopupTest, AReachedLevelLightsTheBadgeUntilTheAchievementsOpen) {
  Frame();
  // Nine merges stop one short of the first level, so the single merge that follows is what lights
  // the badge.
  Merge(9);
  EXPECT_FALSE(BadgeShown());
  Merge(1);
  EXPECT_TRUE(BadgeShown());
  // The badge is also written to the preferences under the world's name, not just shown.
  EXPECT_TRUE(PlayerPrefsManager::GetBool("World1_Achievements_newitem"));
  Click(AchievementsButton());
  EXPECT_FALSE(BadgeShown());
  EXPECT_TRUE(PopupController::instance()->IsOpen(PopupKind::Achievements));
  EXPECT_EQ(Rows().size(), 2u);
}

}  // namespace
