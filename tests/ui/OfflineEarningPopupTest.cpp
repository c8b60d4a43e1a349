#include "ui/OfflineEarningPopup.h"

#include <gtest/gtest.h>

#include "RewardPopupsFixture.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "persistence/Extensions.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/GameObject.h"

using engine::Decimal;

namespace {

// A world with one earning item that the player leaves for ten minutes: the offline progress
// pays the coins and asks for the popup.
class OfflineEarningPopupTest : public RewardPopupsFixture {
 protected:
  OfflineEarningPopupTest() {
    popup = Find<OfflineEarningPopup>(PopupKind::OfflineEarning);
    PutItem(0, 3);
    before = Coins();
    engine.SendFocus(false);
    clock->Advance(engine::TimeSpan::FromSeconds(600));
    engine.SendFocus(true);
    if (!field->offlineEarningsRequested.empty()) earned = field->offlineEarningsRequested[0];
  }

  Decimal Coins() const { return gameplay->coins().count(); }
  // What the world gained over the absence, counted in offline amounts.
  Decimal Gained() const { return Coins() - before; }

  OfflineEarningPopup* popup = nullptr;
  Decimal before;
  Decimal earned;
};

TEST_F(OfflineEarningPopupTest, GreetsWithTheAmountAlreadyPaid) {
  ASSERT_GT(earned, Decimal(1));
  EXPECT_TRUE(popups->IsOpen(PopupKind::OfflineEarning));
  EXPECT_EQ(Gained(), earned);
  EXPECT_EQ(popup->amount(), earned);
  EXPECT_EQ(popup->_offlineEarnedCoinsText->text,
            "You earned " + Extensions::ToStringShorten(earned));
  EXPECT_EQ(popup->_doubleOfflineEarnedCoinsText->text,
            Extensions::ToStringShorten(earned * Decimal(2)));
  EXPECT_TRUE(popup->_title->activeSelf());
  EXPECT_FALSE(popup->_titleSecond->activeSelf());
}

// 0, 1 or 2 videos: the player ends with 1x, 2x or 4x the offline amount; the second video
// closes the popup by itself.
TEST_F(OfflineEarningPopupTest, EachVideoDoublesTheAmountAndClosingNeverPaysTwice) {
  struct Case {
    int videos;
    int factor;
  };
  const Case cases[] = {{0, 1}, {1, 2}, {2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.videos);
    before = Coins() - earned;
    popup->SetData(earned, "World1");
    popup->Open();
    for (int i = 0; i < c.videos; ++i) popup->_doubleButton->Click();
    EXPECT_EQ(Gained(), earned * Decimal(c.factor));  // each doubling is paid at once
    EXPECT_EQ(popup->gameObject()->activeSelf(), c.videos < 2);
    if (c.videos == 1) {
      EXPECT_TRUE(popup->_titleSecond->activeSelf());
    }
    if (popup->gameObject()->activeSelf()) popup->_claimButton->Click();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Gained(), earned * Decimal(c.factor));
    popup->Close();  // closed again: nothing more
    EXPECT_EQ(Gained(), earned * Decimal(c.factor));
  }
}

TEST_F(OfflineEarningPopupTest, WithoutAVideoOrItsRewardNothingChanges) {
  ads.loaded = false;
  popup->_doubleButton->Click();
  EXPECT_EQ(ads.shows, 0);
  ads.loaded = true;
  ads.grants = false;
  popup->_doubleButton->Click();
  EXPECT_EQ(ads.shows, 1);
  EXPECT_EQ(popup->amount(), earned);
  popup->_claimButton->Click();
  EXPECT_EQ(Gained(), earned);
}

TEST_F(OfflineEarningPopupTest, AReportWhileOneIsHeldIsDropped) {
  popup->SetData(Decimal(5), "World1");
  EXPECT_EQ(popup->amount(), earned);
  popup->_claimButton->Click();
  popup->SetData(Decimal(5), "World1");
  EXPECT_EQ(popup->amount(), Decimal(5));
}

}  // namespace
