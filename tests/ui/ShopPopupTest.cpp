/*
 * Exercises the shop popup from filling its rows to dropping the bought crate on the field. The
 * number of grades on offer follows from the best merged grade, so the tests set that first and
 * then open the shop, which refills the rows. Purchases go through a row to the shop controller,
 * and their effect is read from the field, the buy counter and the price label. A fake advertising
 * service decides how videos end and counts both videos and shop openings, while parameterised
 * suites cover the offer limits, video outcomes and tutorial steps.
 */
#include "ui/ShopPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/AdsShow.h"
#include "core/BoxView.h"
#include "core/GameFieldController.h"
#include "core/ItemsController.h"
#include "core/Place.h"
#include "core/PopupController.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopPopups.h"
#include "features/worlds/World.h"
#include "persistence/Extensions.h"
#include "persistence/SaveableDecimal.h"
#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/HudFixture.h"
#include "ui/PopupsBuilder.h"
#include "ui/ShopItem.h"

namespace {

using engine::Decimal;

// Advertising as a test wants it: a video loaded or not, watched to the end or not, and the
// shop openings counted.
class FakeAds : public AdsShow {
 public:
  bool loaded = true;
  bool rewarded = true;
  // The counters are mutable because the overridden methods that raise them are const.
  mutable int videos = 0;
  mutable int shopChecks = 0;

  bool RewardedVideoLoaded() const override { return loaded; }
  // The answer arrives inside the call, so a test can check the outcome straight after asking for
  // a video.
  void ShowRewardedVideo(RewardResult onRewarded) const override {
    ++videos;
    onRewarded(rewarded);
  }
  void CheckOnShop() const override { ++shopChecks; }
};

class ShopPopupTest : public HudFixture {
 protected:
  // The popup can be looked up only after the builder has run, and it stays null if the cast
  // fails.
  ShopPopupTest() {
    AdsShow::Set(&ads);
    world->AddComponent<World>()->isActiveByDefault = true;
    items->grades[0].cost = 100;
    PopupsBuilder(engine).Build();
    StartWorld();
    shop = ShopController::GetInstance("World1");
    popup = dynamic_cast<ShopPopup*>(PopupController::instance()->Find(PopupKind::Shop));
  }
  // The fake is a member of the fixture and dies right after this body, so the global pointer to
  // it must be cleared first.
  ~ShopPopupTest() override { AdsShow::Set(nullptr); }

  // Opens the shop with the best merged grade giving `available` grades on offer.
  void Open(int available) {
    // The shop subtracts its offset from the best merged grade, so the offset is added here. With
    // an offset of 4, Open(5) stores 9.
    field->SetMaxItemGradeMerged(available + shop->_itemAvailableToBuyOffset);
    ShopPopups::ShowShopPopup();
    Frame();
  }
  ShopItem& Row(int grade) const { return *popup->FindRow(grade); }
  bool IsOpen() const { return PopupController::instance()->IsOpen(PopupKind::Shop); }
  void SetCoins(const Decimal& coins) { gameplay->coins().SetCount(coins); }
  // Goes through the places in order and returns null when none holds a box. The tests that use it
  // expect one crate at most.
  const BoxView* FirstCrate() const {
    for (const auto& place : field->Places)
      if (const BoxView* box = place->GetBox()) return box;
    return nullptr;
  }

  FakeAds ads;
  ShopController* shop = nullptr;
  ShopPopup* popup = nullptr;
};

TEST_F(ShopPopupTest, HasARowForEachGradeAboveZero) {
  Open(5);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->_items.size(), static_cast<size_t>(kGrades - 1));
  for (int grade = 1; grade < kGrades; ++grade) {
    // Rows start at grade 1, so the row for a grade sits at index grade - 1. Grade 0 and kGrades
    // have no row and give null.
    EXPECT_EQ(popup->_items[grade - 1]->gameObject()->name, "ShopItem_" + std::to_string(grade));
    EXPECT_EQ(Row(grade).itemGrade(), grade);
    EXPECT_EQ(Row(grade).worldName(), "World1");
  }
  EXPECT_EQ(popup->FindRow(0), nullptr);
  EXPECT_EQ(popup->FindRow(kGrades), nullptr);
}

struct OfferCase {
  int available;
  int videoGrade;  // 0: no row offers a video
};

class ShopOfferTest : public ShopPopupTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(ShopOfferTest, RowsOpenUpToTheOfferAndOneTakesAVideo) {
  const OfferCase c = GetParam();
  Open(c.available);
  for (int grade = 1; grade < kGrades; ++grade) {
    const ShopItem& row = Row(grade);
    const bool locked = grade > c.available;
    EXPECT_EQ(row.isLocked(), locked) << "grade " << grade;
    EXPECT_EQ(row._lockedBase->activeSelf(), locked) << "grade " << grade;
    EXPECT_EQ(row._buyButton->interactable, !locked) << "grade " << grade;
    EXPECT_EQ(row._buyByAdsButton->gameObject()->activeSelf(), grade == c.videoGrade)
        << "grade " << grade;
    EXPECT_EQ(row._itemName->text, locked ? "???" : items->GetGradeData(grade).name);
    if (!locked) {
      EXPECT_EQ(row._itemPrice->text, Extensions::ToStringShorten(shop->GetCurrentPrice(grade)));
    }
  }
}

// The video goes to the row three below the best one on offer: 4 gives 1, 5 gives 2 and 9 gives 6.
// Offers of 0 and 3 leave no such row.
INSTANTIATE_TEST_SUITE_P(Offers, ShopOfferTest,
                         testing::Values(OfferCase{0, 0}, OfferCase{3, 0}, OfferCase{4, 1},
                                         OfferCase{5, 2}, OfferCase{9, 6}));

TEST_F(ShopPopupTest, TheBuyButtonBuysAndTheRowShowsTheNewPrice) {
  Open(5);
  SetCoins(Decimal(100000));
  // Copied before the click, because the label changes with the purchase and each unit bought
  // changes the price.
  const std::string before = Row(3)._itemPrice->text;
  Click(*Row(3)._buyButton);
  ASSERT_NE(FirstCrate(), nullptr);
  EXPECT_EQ(FirstCrate()->boxType(), BoxView::BoxType::BoxShop);
  EXPECT_EQ(FirstCrate()->itemGradeInside(), 3);
  EXPECT_EQ(shop->GetBuyCount(3), 1);
  EXPECT_EQ(Row(3)._itemPrice->text, Extensions::ToStringShorten(shop->GetCurrentPrice(3)));
  EXPECT_NE(Row(3)._itemPrice->text, before);
}

TEST_F(ShopPopupTest, TheBuyButtonFollowsTheCoinsOnceTheRowHasSettled) {
  SetCoins(Decimal(0));
  Open(5);
  // A freshly opened row is enabled even without coins; the balance is taken into account only
  // after the refresh delay has passed.
  EXPECT_TRUE(Row(1)._buyButton->interactable);
  Advance(ShopItem::kRefreshDelay + 0.1f);
  EXPECT_FALSE(Row(1)._buyButton->interactable);
  // Having exactly the price is enough. Row 2 stays disabled with the same balance, so each row
  // compares against its own price.
  SetCoins(shop->GetCurrentPrice(1));
  Frame();
  EXPECT_TRUE(Row(1)._buyButton->interactable);
  EXPECT_FALSE(Row(2)._buyButton->interactable);
}

struct VideoCase {
  const char* name;
  bool loaded;
  bool rewarded;
  bool isFull;
  int videosShown;
  bool crateDrops;
};

class ShopVideoTest : public ShopPopupTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(ShopVideoTest, TheVideoRowDropsAVideoCrateOnlyForAWatchedVideo) {
  const VideoCase c = GetParam();
  ads.loaded = c.loaded;
  ads.rewarded = c.rewarded;
  // A full field is detected before the video starts: the NotEnough popup appears and no video is
  // spent on a crate that has nowhere to go.
  if (c.isFull) FillWith({1, 2, 3, 4, 5, 6, 7, 8});
  Open(5);
  // With 5 grades on offer row 2 is the one that carries the video. Its method is called directly
  // instead of clicking the button.
  Row(2).BuyAds();
  EXPECT_EQ(ads.videos, c.videosShown);
  EXPECT_EQ(PopupController::instance()->IsOpen(PopupKind::NotEnough), c.isFull);
  const BoxView* crate = FirstCrate();
  ASSERT_EQ(crate != nullptr, c.crateDrops);
  if (crate) {
    EXPECT_EQ(crate->boxType(), BoxView::BoxType::BoxRewardedVideo);
    EXPECT_EQ(crate->itemGradeInside(), 2);
    // A crate paid for with a video counts as a purchase too, just like one paid for with coins.
    EXPECT_EQ(shop->GetBuyCount(2), 1);
  }
}

// Only the first case yields a crate. ClosedEarly shows the video without a reward, while the last
// two never get as far as showing one.
INSTANTIATE_TEST_SUITE_P(Cases, ShopVideoTest,
                         testing::Values(VideoCase{"Watched", true, true, false, 1, true},
                                         VideoCase{"ClosedEarly", true, false, false, 1, false},
                                         VideoCase{"NotLoaded", false, true, false, 0, false},
                                         VideoCase{"FullField", true, true, true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopPopupTest, AVideoClosedEarlyIsLogged) {
  ads.rewarded = false;
  Open(5);
  Row(2).BuyAds();
  EXPECT_TRUE(log.Contains("Please watch entire video!"));
}

TEST_F(ShopPopupTest, IsRefilledForTheWorldShownOnEachOpening) {
  Open(2);
  EXPECT_FALSE(Row(1).isLocked());
  EXPECT_TRUE(Row(3).isLocked());
  popup->Close();
  // The second opening must unlock row 3, which was locked under the offer of 2, so the rows can't
  // keep their first state.
  Open(5);
  EXPECT_FALSE(Row(3).isLocked());
  EXPECT_EQ(ads.shopChecks, 2);
}

struct TutorialCase {
  int step;
  bool staysOpen;
};

class ShopTutorialTest : public ShopPopupTest, public testing::WithParamInterface<TutorialCase> {};

TEST_P(ShopTutorialTest, ClosesItselfBeforeTheTutorialReachesTheShop) {
  SetTutorialStep(GetParam().step);
  Open(5);
  EXPECT_EQ(IsOpen(), GetParam().staysOpen);
  // An opening that closes itself again must not reach the advertising check, so the counter stays
  // at 0.
  EXPECT_EQ(ads.shopChecks, GetParam().staysOpen ? 1 : 0);
}

// Steps 10 and 11 mark the boundary: up to 10 the shop closes itself, from 11 on it stays open.
INSTANTIATE_TEST_SUITE_P(Steps, ShopTutorialTest,
                         testing::Values(TutorialCase{0, false}, TutorialCase{10, false},
                                         TutorialCase{11, true}, TutorialCase{12, true},
                                         TutorialCase{13, true}, TutorialCase{15, true}));

TEST_F(ShopPopupTest, WhileTeachingTheShopItKeepsTheListAtTheTopAndClosesAfterTheStep) {
  SetTutorialStep(12);
  Open(5);
  EXPECT_TRUE(popup->isTutor);
  // Position 0 is the bottom of the list and 1 the top. The popup has to undo this scroll on its
  // next tutorial tick.
  popup->_scroll->SetVerticalNormalizedPosition(0);
  Advance(ShopPopup::kTutorPeriod + 0.05f);
  EXPECT_FLOAT_EQ(popup->_scroll->verticalNormalizedPosition(), 1);
  // Leaving step 12 does not close the shop immediately: it is still open after one more period
  // and closed after a second.
  SetTutorialStep(13);
  Advance(ShopPopup::kTutorPeriod + 0.05f);
  EXPECT_TRUE(IsOpen());
  Advance(ShopPopup::kTutorPeriod + 0.05f);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(popup->isTutor);
}

TEST_F(ShopPopupTest, TheListScrollsWithTheWheelAndToARow) {
  Open(9);
  engine::ScrollRect& scroll = *popup->_scroll;
  ASSERT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
  // The pointer has to rest over the list for it to receive the wheel. A negative scroll moves
  // down, away from position 1.
  engine::Input::SetMousePosition(
      scroll.gameObject()->GetComponent<engine::RectTransform>()->screenRect().center());
  engine::Input::AddScroll({0, -2});
  Frame();
  EXPECT_LT(scroll.verticalNormalizedPosition(), 1);

  popup->ScrollTo(Row(9));
  const engine::Rect view =
      scroll.gameObject()->GetComponent<engine::RectTransform>()->screenRect();
  const engine::Rect row = Row(9).gameObject()->GetComponent<engine::RectTransform>()->screenRect();
  // The whole row must lie inside the visible area, with 0.01 allowed for rounding, because the
  // click below aims at the button's place on screen.
  EXPECT_GE(row.y, view.y - 0.01f);
  EXPECT_LE(row.y + row.height, view.y + view.height + 0.01f);
  SetCoins(shop->GetCurrentPrice(9));
  Click(*Row(9)._buyButton);
  ASSERT_NE(FirstCrate(), nullptr);
  EXPECT_EQ(FirstCrate()->itemGradeInside(), 9);
}

TEST_F(ShopPopupTest, ADragThatStartsOnABuyButtonScrollsAndBuysNothing) {
  Open(9);
  // Coins are granted so that a missing purchase points to the drag and not to an empty balance.
  SetCoins(Decimal(1000000));
  engine::ScrollRect& scroll = *popup->_scroll;
  const engine::Vec2 start =
      Row(2)._buyButton->gameObject()->GetComponent<engine::RectTransform>()->screenRect().center();
  engine::Input::SetMousePosition(start);
  Frame();
  MouseButton(true);
  // Moves 200 pixels up in ten steps with a frame after each, so the input code sees a continuous
  // drag and not one jump.
  for (float up = 20; up <= 200; up += 20) {
    engine::Input::SetMousePosition({start.x, start.y + up});
    Frame();
  }
  MouseButton(false);
  EXPECT_LT(scroll.verticalNormalizedPosition(), 1);
  EXPECT_EQ(FirstCrate(), nullptr);
  EXPECT_EQ(shop->GetBuyCount(2), 0);
}

}  // namespace
