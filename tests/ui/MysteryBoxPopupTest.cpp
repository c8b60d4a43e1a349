/*
 * Plays the mystery crate from opening to reward: the crate opens a popup, a timed spin reveals a
 * rolled grade, videos can raise it, and closing the popup turns the crate into an item of that
 * grade. A flat chance curve makes the roll predictable, while the fixture's fake ads and remote
 * values decide the outcome of a video and the length of a spin. Results are readable only after
 * enough time has been advanced for the spin to end, so checks on the grade follow an Advance.
 */
#include "ui/MysteryBoxPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RewardPopupsFixture.h"
#include "core/GameFieldController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "persistence/PlayerPrefsManager.h"
#include "platform/engine/GameObject.h"
#include "ui/SpinningWheelAnim.h"

using BoxType = BoxView::BoxType;

namespace {

// The shop offers up to grade 7 (best merged 11, offset 4); the curve gives the rolled grade:
// 1 + 6 x its value.
class MysteryBoxPopupTest : public RewardPopupsFixture {
 protected:
  MysteryBoxPopupTest() {
    PlayerPrefsManager::SetInt("max_grade_World1", 11);
    popup = Find<MysteryBoxPopup>(PopupKind::MysteryBox);
  }

  void OpenCrate(float curve, BoxType type = BoxType::BoxMystery) {
    // Both ends of the curve carry the same value, so the roll gives the same grade wherever the
    // curve is sampled: 0.5 gives 1 + 6 x 0.5 = 4, and 1 gives 7.
    field->boxMysteryChanceCurve = engine::AnimationCurve::Linear(0, curve, 1, curve);
    PutBox(0, type, 0)->Open();
  }

  bool UpgradeShown() const { return popup->_upgradeButton->gameObject()->activeInHierarchy(); }
  bool MaxShown() const { return popup->_maxUpgrade->activeInHierarchy(); }

  MysteryBoxPopup* popup = nullptr;
};

TEST_F(MysteryBoxPopupTest, EachVideoRaisesTheGradeByOneUpToTheShopsBestGrade) {
  OpenCrate(0.5f);
  ASSERT_TRUE(popups->IsOpen(PopupKind::MysteryBox));
  // The remote spin time is unset here, so the default applies; 1.1 seconds is enough to outlast
  // it.
  Advance(1.1f);
  EXPECT_EQ(popup->randomGrade, 4);
  // Starting from 4, three videos lead to 5, 6 and 7. At 7 the upgrade button gives way to the max
  // marker.
  for (int expected : {5, 6, 7}) {
    popup->_upgradeButton->Click();
    EXPECT_TRUE(popup->isSpinning());
    Advance(1.1f);
    EXPECT_EQ(popup->randomGrade, expected);
    EXPECT_EQ(UpgradeShown(), expected < 7);
    EXPECT_EQ(MaxShown(), expected == 7);
  }
  // Called directly because the upgrade button is hidden by now.
  popup->Upgrade();  // a video at the best grade spins again without raising it
  EXPECT_TRUE(popup->isSpinning());
  Advance(1.1f);
  EXPECT_EQ(popup->randomGrade, 7);
  // Three button clicks and the direct call make four videos, so the one that raised nothing was
  // shown as well.
  EXPECT_EQ(ads.shows, 4);
  EXPECT_TRUE(PlaceAt(0)->HasBox());  // only closing opens the crate

  // Closing is what hands over the reward: the crate on place 0 is replaced by an item of the
  // final grade.
  popup->_buttonClose->Click();
  Frame();
  EXPECT_FALSE(popups->IsOpen(PopupKind::MysteryBox));
  ASSERT_TRUE(PlaceAt(0)->HasItem());
  EXPECT_EQ(PlaceAt(0)->GetItem()->Grade(), 7);
  EXPECT_FALSE(log.Contains("no mystery box popup"));
}

TEST_F(MysteryBoxPopupTest, ARolledBestGradeShowsTheMaxMarkerAndNoUpgrade) {
  OpenCrate(1);
  Advance(1.1f);
  EXPECT_EQ(popup->randomGrade, 7);
  EXPECT_TRUE(MaxShown());
  EXPECT_FALSE(UpgradeShown());
}

TEST_F(MysteryBoxPopupTest, AVideoNotWatchedKeepsTheGrade) {
  // The video is shown but ends without a reward, so no new spin starts and the first roll of 4
  // stands.
  ads.grants = false;
  OpenCrate(0.5f);
  Advance(1.1f);
  popup->_upgradeButton->Click();
  EXPECT_FALSE(popup->isSpinning());
  EXPECT_EQ(popup->randomGrade, 4);
  EXPECT_TRUE(log.Contains("mystery Not reawrded!"));
}

TEST_F(MysteryBoxPopupTest, TheTitleNamesTheCrateType) {
  for (BoxType type : {BoxType::BoxMystery, BoxType::BoxGift}) {
    OpenCrate(0.5f, type);
    EXPECT_EQ(popup->_imgTitleGiftbox->activeSelf(), type == BoxType::BoxGift);
    EXPECT_EQ(popup->_imgTitleMysterybox->activeSelf(), type == BoxType::BoxMystery);
    // The spin is run to its end before closing, so that the next crate type starts from a closed
    // popup.
    Advance(1.1f);
    popup->Close();
    Frame();
  }
}

struct SpinCase {
  const char* name;
  float remote;
  float stillSpinningAt;
  float revealedBy;
};

class SpinTimeTest : public MysteryBoxPopupTest, public testing::WithParamInterface<SpinCase> {};

// While it spins the popup shows the strip, "Spinning..." and no way to close or upgrade.
TEST_P(SpinTimeTest, TheSpinLastsTheRemoteTime) {
  // Set before the crate opens, so that the spin this opening starts already uses it.
  remote.spinningTime = GetParam().remote;
  OpenCrate(0.5f);
  Frame();  // the show starts a frame after the popup opened
  Advance(GetParam().stillSpinningAt);
  EXPECT_TRUE(popup->isSpinning());
  EXPECT_EQ(popup->_itemName->text, MysteryBoxPopup::kSpinningText);
  EXPECT_TRUE(popup->_spinObj->activeSelf());
  EXPECT_FALSE(popup->_buttonClose->IsInteractable());
  EXPECT_FALSE(popup->_upgradeButton->IsInteractable());
  EXPECT_EQ(popup->_cgUpgradePanel->alpha, 0);

  // Advances only by the difference, so the total since the show began equals revealedBy. For a
  // remote time of 2.5 the checks fall at 2.4 and 2.6 seconds.
  Advance(GetParam().revealedBy - GetParam().stillSpinningAt);
  EXPECT_FALSE(popup->isSpinning());
  EXPECT_EQ(popup->_itemName->text, "Gem4");
  EXPECT_EQ(popup->_itemImage->sprite.name, "gem4");
  EXPECT_FALSE(popup->_spinObj->activeSelf());
  EXPECT_TRUE(popup->_buttonClose->IsInteractable());
  EXPECT_TRUE(popup->_upgradeButton->IsInteractable());
}

// Zero is a valid time and reveals almost at once. A negative number or NaN is rejected in favour
// of the default, which is bracketed between 0.9 and 1.1 seconds.
INSTANTIATE_TEST_SUITE_P(Cases, SpinTimeTest,
                         testing::Values(SpinCase{"Remote", 2.5f, 2.4f, 2.6f},
                                         SpinCase{"Zero", 0, 0, 0.05f},
                                         SpinCase{"NegativeKeepsTheDefault", -1, 0.9f, 1.1f},
                                         SpinCase{"NanKeepsTheDefault", NAN, 0.9f, 1.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The strip's pictures scroll: the grade in the window changes during the spin.
TEST_F(MysteryBoxPopupTest, TheStripScrollsThroughTheGradesWhileSpinning) {
  // Five seconds keep all three samples, taken 0.1 seconds apart, well inside the spin.
  remote.spinningTime = 5;
  OpenCrate(0.5f);
  Frame();
  std::vector<float> heights;
  for (int i = 0; i < 3; ++i) {
    Advance(0.1f);
    heights.push_back(popup->_spinObj->GetComponent<SpinningWheelAnim>()->height());
  }
  EXPECT_NE(heights[0], heights[1]);
  EXPECT_NE(heights[1], heights[2]);
  // The strip's pictures are indexed by grade, so entry 1 shows grade 1 although the roll was 4.
  EXPECT_EQ(popup->_spinPictures[1]->sprite.name, "gem1");
}

}  // namespace
